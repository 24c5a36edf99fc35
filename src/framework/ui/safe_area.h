#pragma once

#include "platform/device/screen.h"
#include "platform/toolkit/rect_transform.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// Keeps its rectangle clear of the screen's notch by moving its anchors. Only the notch's side is inset: the top and
/// right in portrait and landscape right, the bottom and left in the other two orientations.
class SafeArea final : public Component {
public:
    bool ConformX = true;
    bool ConformY = true;
    /// The share of each side inset that is given back on the phones that overstate theirs.
    float coefficient = 0.275f;

protected:
    void DescribeFields(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override { Refresh(); }

private:
    void Refresh();
    void ApplySafeArea(Rect area);
    Rect MofifyData(Rect rect) const;

    Ref<RectTransform> Panel;
    Rect LastSafeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

}  // namespace Mirel::Framework

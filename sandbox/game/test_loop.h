#pragma once

#include "framework/scroll/loop_scroll_view.h"

namespace Mirel::Sample {

/// Shows how a `LoopScrollView` on the same object is used: 130 numbered items, scrolled to `goToIndex` at the start
/// and whenever the A key is pressed. It traces each item in the error log. "Assets/Res/Sample/TestLoop.template" is
/// a view with both, to put on a canvas.
///
/// Field: "goToIndex".
class TestLoop final : public Platform::Component {
public:
    int goToIndex = 0;

protected:
    void DescribeFields(Platform::Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ShowItem(const Platform::Ref<Platform::Transform>& item, int index);

    Platform::Ref<Framework::LoopScrollView> _loopScrollView;
};

}  // namespace Mirel::Sample

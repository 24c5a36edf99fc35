#pragma once

#include "platform/toolkit/widget.h"

namespace Mirel::Platform {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
BOOST_DESCRIBE_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

/// Makes a screen canvas as wide or as high as a reference resolution, whatever the screen. The canvas follows a
/// change at once.
///
/// Fields: "mode", "referenceResolution", "matchWidthOrHeight".
class CanvasScaler : public Widget {
public:
    ScaleMode Mode() const { return _mode; }
    void SetMode(ScaleMode mode);
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    /// 0 matches the width, 1 the height, and anything between blends the two.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    /// Pixels for each unit of the canvas, on the screen as it is now.
    float ScaleFactor() const;

protected:
    void DescribeFields(Fields& fields) override;
    void OnEnable() override { Apply(); }

private:
    void Apply();

    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    Vector2 _referenceResolution{1080, 1920};
    float _match = 0;
};

}  // namespace Mirel::Platform

/*
 * Works out how many pixels make one canvas unit, and makes the canvas on the same object refit
 * when a setting changes or the scaler is enabled. The canvas reads ScaleFactor back while it
 * fits, so a setter must store its value before it calls Apply.
 */
#include "platform/toolkit/canvas_scaler.h"

#include "platform/device/screen.h"
#include "platform/engine/fields.h"
#include "platform/toolkit/canvas.h"

namespace Mirel::Platform {

void CanvasScaler::SetMode(ScaleMode mode) {
    _mode = mode;
    Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    _referenceResolution = resolution;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = match;
    Apply();
}

float CanvasScaler::ScaleFactor() const {
    if (_mode == ScaleMode::ConstantPixelSize) return 1;
    const Vector2 screen = Screen::Current().Size();
    // A geometric blend, so that half the width and twice the height cancel out.
    const float factor = std::pow(DivideOr(screen.x, _referenceResolution.x, 1), 1 - _match) *
                         std::pow(DivideOr(screen.y, _referenceResolution.y, 1), _match);
    // A screen of zero width with a match of 0 gives the factor 0, by which the canvas would then
    // divide; 1 stands in for that.
    return std::isfinite(factor) && factor > 0 ? factor : 1;
}

void CanvasScaler::DescribeFields(Fields& fields) {
    fields("mode", _mode);
    fields("referenceResolution", _referenceResolution);
    fields("matchWidthOrHeight", _match);
}

void CanvasScaler::Apply() {
    if (const auto canvas = Owner()->GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace Mirel::Platform

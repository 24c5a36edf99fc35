/*
 * Polls the screen in each frame and moves the panel's anchors only when the safe area or the
 * orientation has changed. The area in pixels is first widened on an axis that need not conform,
 * then corrected for certain phone models, and at last turned into anchors from 0 to 1.
 */
#include "framework/ui/safe_area.h"

#include <algorithm>

#include "platform/device/device.h"
#include "platform/engine/fields.h"

namespace Mirel::Framework {

namespace {

constexpr std::string_view ModelsWithWideInsets[] = {
    "iPhone11,8", "iPhone11,6", "iPhone12,1", "iPhone12,3", "iPhone12,5", "iPhone13,1",
    "iPhone13,2", "iPhone13,3", "iPhone13,4", "iPhone14,4", "iPhone14,5", "iPhone14,2",
    "iPhone14,3", "iPhone14,7", "iPhone14,8", "iPhone15,2", "iPhone15,3",
};

// `onEmptyScreen` stands in for an axis on which the screen has no size. Callers pass 0 for the
// minimum and 1 for the maximum, so that the panel then fills its parent.
Vector2 ToAnchor(Vector2 pixels, float onEmptyScreen) {
    const Vector2 screen = Screen::Current().Size();
    const Vector2 anchor{DivideOr(pixels.x, screen.x, onEmptyScreen), DivideOr(pixels.y, screen.y, onEmptyScreen)};
    return glm::clamp(anchor, 0.0f, 1.0f);
}

}  // namespace

void SafeArea::DescribeFields(Fields& fields) {
    fields("ConformX", ConformX);
    fields("ConformY", ConformY);
    fields("coefficient", coefficient);
}

void SafeArea::OnCreate() {
    Panel = GetTransform().As<RectTransform>();
    if (!Panel) {
        LogError("Cannot apply safe area - no RectTransform found on " + Owner()->Name());
        Owner()->Destroy();
    }
    Refresh();
}

void SafeArea::Refresh() {
    const Screen& screen = Screen::Current();
    // An empty `Panel` also ends here, which covers the call that `OnCreate` makes after
    // destroying the object.
    if (!Panel || (screen.safeArea == LastSafeArea && screen.orientation == orientation)) return;
    // Must come before `ApplySafeArea`, which picks the side to inset by this field.
    orientation = screen.orientation;
    ApplySafeArea(screen.safeArea);
}

void SafeArea::ApplySafeArea(Rect area) {
    LastSafeArea = area;
    const Vector2 screen = Screen::Current().Size();
    // The axis spans the whole screen, so its insets are zero and the correction below has nothing
    // to give back.
    if (!ConformX) area = {0, area.y, screen.x, area.height};
    if (!ConformY) area = {area.x, 0, area.width, screen.y};
    area = MofifyData(area);

    using enum ScreenOrientation;
    if (orientation == LandscapeLeft || orientation == PortraitUpsideDown) {
        Panel->SetAnchorMin(ToAnchor(area.Min(), 0));
        // The opposite corner is reset too, or an inset from the previous orientation would
        // remain.
        Panel->SetAnchorMax({1, 1});
    } else if (orientation == Portrait || orientation == LandscapeRight) {
        Panel->SetAnchorMin({0, 0});
        Panel->SetAnchorMax(ToAnchor(area.Max(), 1));
    }
}

Rect SafeArea::MofifyData(Rect rect) const {
    if (std::ranges::count(ModelsWithWideInsets, Device::Current().Facts().model) == 0) return rect;
    // With a screen 2000 wide, an area from 100 to 1900 and a coefficient of 0.275, each side gets
    // 27.5 back: x becomes 72.5 and the width 1855.
    const float left = coefficient * rect.x;
    const float right = coefficient * (Screen::Current().Size().x - rect.Max().x);
    return {rect.x - left, rect.y, rect.width + left + right, rect.height};
}

}  // namespace Mirel::Framework

#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/screen_size.h"

namespace Mirel::Platform {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
BOOST_DESCRIBE_ENUM(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation)

/// The screen, in pixels from its lower left corner. The host writes what it is; the app writes how it may turn.
struct Screen : ScreenSize {
    static Screen& Current() {
        Engine& engine = Engine::Current();
        if (!engine.Find<ScreenSize>()) engine.Provide<ScreenSize>(std::make_shared<Screen>());
        return static_cast<Screen&>(engine.Require<ScreenSize>());
    }

    /// Sets the size, with all of it safe.
    void Resize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        safeArea = Rect::Between({0, 0}, Size());
    }

    /// Turns the screen, or, with `AutoRotation`, leaves it as it is and lets the host turn it from now on.
    void RequestOrientation(ScreenOrientation requested) {
        autoRotates = requested == ScreenOrientation::AutoRotation;
        if (!autoRotates) orientation = requested;
    }

    Rect safeArea{0, 0, 1080, 1920};  ///< What no notch or system bar covers.
    ScreenOrientation orientation = ScreenOrientation::Portrait;

    struct {
        uint32_t numerator = 60, denominator = 1;
    } refreshRate;

    bool autoRotates = false;
    struct {
        bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;
    } mayRotateTo;
};

}  // namespace Mirel::Platform

#pragma once

#include "platform/engine/geometry.h"

namespace Mirel::Platform {

/// The part of `Screen` that cameras need: its size in pixels.
struct ScreenSize {
    Vector2 Size() const { return {width, height}; }

    int width = 1080;
    int height = 1920;
};

}  // namespace Mirel::Platform

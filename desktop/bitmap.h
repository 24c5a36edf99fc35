#pragma once

#include <cstdint>
#include <vector>

#include "desktop/sdl.h"
#include "platform/engine/geometry.h"

namespace Mirel::Desktop {

/// Pixels from the top row down: red, green and blue multiplied by the opacity that follows them, or, with one
/// channel, only the opacity of white.
struct Bitmap {
    Bitmap(int bitmapWidth, int bitmapHeight, int channelCount)
        : width(bitmapWidth),
          height(bitmapHeight),
          channels(channelCount),
          bytes(static_cast<size_t>(width) * height * channels) {}

    /// Throws `IoError` for a damaged file.
    static Bitmap FromPng(std::string_view png);

    /// The colour, from 0 to 1, between the pixels around a point. Beyond an edge, the edge goes on.
    Vector4 Sample(Vector2 point) const;

    /// Half as wide and high, for drawing small without shimmer.
    Bitmap Halved() const;

    uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * channels]; }
    const uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * channels]; }

    int width, height, channels;
    std::vector<uint8_t> bytes;
};

}  // namespace Mirel::Desktop

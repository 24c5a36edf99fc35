/*
 * Unpacks a PNG into premultiplied pixels, reads colours between pixels, and shrinks a picture by
 * sampling it. Since colours are already multiplied by their opacity, blending neighbours does not
 * let the colour of transparent pixels bleed in.
 */
#include "desktop/bitmap.h"

#include <algorithm>

#include <SDL_image.h>

#include "platform/base/numbers.h"

namespace Mirel::Desktop {

Bitmap Bitmap::FromPng(std::string_view png) {
    // `SDL_TRUE` hands the stream over to be closed, also on failure. A null picture skips the
    // conversion and fails the check below.
    const Surface picture(IMG_LoadTyped_RW(StreamOver(png), SDL_TRUE, "PNG"));
    const Surface rgba(picture ? SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    CheckSdl(rgba != nullptr, "A picture cannot be unpacked");
    Bitmap bitmap(rgba->w, rgba->h, 4);
    for (int y = 0; y < bitmap.height; ++y) {
        // A row of the surface may be padded, so rows are found by its pitch and not by its width.
        const uint8_t* from = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < bitmap.width; ++x, from += 4) {
            uint8_t* to = bitmap.At(x, y);
            // A red of 200 at opacity 128 becomes 200 * 128 / 255 = 100.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<uint8_t>(from[channel] * from[3] / 255);
            to[3] = from[3];
        }
    }
    return bitmap;
}

Vector4 Bitmap::Sample(Vector2 point) const {
    // Pixel centres lie at halves, so point (0.5, 0.5) is exactly pixel (0, 0).
    const Vector2 at = glm::clamp(point - 0.5f, Vector2(0), Vector2(width - 1, height - 1));
    const int left = ToInteger<int>(at.x), right = std::min(left + 1, width - 1);
    const int top = ToInteger<int>(at.y), bottom = std::min(top + 1, height - 1);
    const Vector2 weight = at - Vector2(left, top);
    const auto channel = [&](int index) {
        const auto across = [&](int y) { return glm::mix<float>(At(left, y)[index], At(right, y)[index], weight.x); };
        return glm::mix(across(top), across(bottom), weight.y) / 255;
    };
    return channels == 1 ? Vector4(channel(0)) : Vector4(channel(0), channel(1), channel(2), channel(3));
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1), channels);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Pixel (0, 0) samples point (1, 1), the corner shared by four source pixels, and so
            // gets their even mean.
            const Vector4 mean = Sample(Vector2(x, y) * 2.0f + 1.0f);
            for (int channel = 0; channel < channels; ++channel)
                half.At(x, y)[channel] = ToInteger<uint8_t>(mean[channel] * 255 + 0.5f);
        }
    }
    return half;
}

}  // namespace Mirel::Desktop

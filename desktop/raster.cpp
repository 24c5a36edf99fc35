/*
 * Fills a quad, which may be turned or have round corners, pixel by pixel with soft edges. One
 * loop finds the pixels and how far each is covered, and the two `Fill` functions tell it what to
 * lay there, a flat colour or a bitmap's sample. Colours are multiplied by opacity before they
 * reach `Ink`, which blends in whole numbers.
 */
#include "desktop/raster.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/base/numbers.h"

namespace Mirel::Desktop {

namespace {

// A colour multiplied by its opacity, ready to be laid over pixels.
class Ink {
public:
    explicit Ink(Vector4 color) {
        const auto level = [](float share, float full) {
            return ToInteger<uint32_t>(std::min(share, 1.0f) * full + 0.5f);
        };
        _color = level(color.r, 255) << 16 | level(color.g, 255) << 8 | level(color.b, 255);
        // The opacity is rounded up so that a channel cannot overflow into its neighbour:
        // half-opaque white on white gives 128 + (255 * 128 >> 8) = 128 + 127 = 255. This holds
        // only while no colour channel exceeds the opacity. A fully opaque ink lets 0 through, a
        // fully transparent one 256.
        _showsThrough = 256 - ToInteger<uint32_t>(std::ceil(std::min(color.a, 1.0f) * 256));
    }

    // Red and blue lie far enough apart in a pixel to be scaled by one multiplication.
    void LayOver(uint32_t& pixel) const {
        // With a factor of at most 256, red's product still fits in 32 bits. The mask after the
        // shift removes the fraction of red that slid into green's place.
        const uint32_t redAndBlue = (pixel & 0xFF00FF) * _showsThrough >> 8 & 0xFF00FF;
        const uint32_t green = (pixel & 0xFF00) * _showsThrough >> 8 & 0xFF00;
        pixel = (redAndBlue | green) + _color;
    }

private:
    uint32_t _color;
    uint32_t _showsThrough;
};

Vector4 Premultiplied(Color color) {
    const Vector4 clamped = glm::clamp(Vector4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    return {Vector3(clamped) * clamped.a, clamped.a};
}

// Calls `paint(pixel, fraction, coverage)` for each pixel that the shape touches, with the pixel's place in the quad.
template <class Paint>
void ForEachCoveredPixel(SDL_Surface& target, const Shape& shape, const Paint& paint) {
    const Quad& quad = shape.quad;
    // How the place in the quad changes from one pixel to the next on the right. A quad for which
    // there is no answer is not painted.
    const auto step = Quad{{0, 0}, quad.right, quad.up}.FractionAt({1, 0});
    if (!step) return;
    const Vector2 size(glm::length(quad.right), glm::length(quad.up));
    const float radius = std::clamp(shape.cornerRadius, 0.0f, std::min(size.x, size.y) / 2);
    const Vector2 toCornerCentre = size / 2.0f - radius;

    const Rect bounds = quad.Bounds();
    // The clip is rounded to whole pixels, so its edges are hard, while the quad's bounds are
    // rounded outwards below, to reach pixels that it covers only in part.
    const Rect clip = Intersection(Rect::Between(glm::round(shape.clip.Min()), glm::round(shape.clip.Max())),
                                   Rect::Between({0, 0}, {target.w, target.h}));
    const Rect area = Intersection(clip, Rect::Between(glm::floor(bounds.Min()), glm::ceil(bounds.Max())));
    const int left = ToInteger<int>(area.x), right = ToInteger<int>(area.Max().x);
    const int top = ToInteger<int>(area.y), bottom = ToInteger<int>(area.Max().y);

    for (int y = top; y < bottom; ++y) {
        // The pitch is in bytes and may include padding, so rows are found by it and not by the
        // width.
        auto* row = static_cast<uint32_t*>(target.pixels) + static_cast<ptrdiff_t>(y) * (target.pitch / 4);
        const Vector2 first = quad.FractionAt(Vector2(left, y) + 0.5f).value_or(Vector2(0));
        for (int x = left; x < right; ++x) {
            // Computed from the row's first pixel each time, so that rounding errors do not add up
            // along the row.
            const Vector2 fraction = first + *step * static_cast<float>(x - left);
            const Vector2 beyond = glm::abs(fraction - 0.5f) * size - toCornerCentre;
            const bool inCorner = beyond.x > 0 && beyond.y > 0;
            // The distance in pixels from the shape's edge, negative inside. Only where both sides
            // pass the corner's centre does the round corner count.
            const float outside = (inCorner ? glm::length(beyond) : std::max(beyond.x, beyond.y)) - radius;
            // Coverage falls from 1 to 0 within half a pixel on either side of the edge. If an
            // upright quad ends at x = 10.25, pixel 10 has its centre 0.25 outside and is covered
            // by 0.25.
            if (outside < 0.5f) paint(row[x], fraction, std::min(0.5f - outside, 1.0f));
        }
    }
}

}  // namespace

void Fill(SDL_Surface& target, const Shape& shape, Color color) {
    const Vector4 premultiplied = Premultiplied(color);
    const Ink whole(premultiplied);
    // Most of a large shape is fully covered, and there the ink made once is reused.
    ForEachCoveredPixel(target, shape, [&](uint32_t& pixel, Vector2, float coverage) {
        (coverage == 1 ? whole : Ink(premultiplied * coverage)).LayOver(pixel);
    });
}

void Fill(SDL_Surface& target, const Shape& shape, Color tint, const Bitmap& bitmap, Rect source) {
    const Vector4 premultiplied = Premultiplied(tint);
    ForEachCoveredPixel(target, shape, [&](uint32_t& pixel, Vector2 fraction, float coverage) {
        // The quad's fraction rises upwards and the bitmap's rows run downwards, hence `1 -
        // fraction.y`. The sample goes into `Ink` as it is, so its colour must already carry its
        // opacity.
        const Vector4 sample = bitmap.Sample(source.Min() + source.Size() * Vector2(fraction.x, 1 - fraction.y));
        if (sample.a > 0) Ink(sample * premultiplied * coverage).LayOver(pixel);
    });
}

}  // namespace Mirel::Desktop

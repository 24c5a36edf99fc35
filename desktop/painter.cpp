/*
 * Paints a list of items, in order, onto a surface in memory. Each item is first converted from
 * screen units to the surface's pixels, then goes one of three ways: a line of text, a sprite, or
 * a plain fill. Sprites and text are looked up in caches that are filled on demand, and all three
 * end in `Fill`. The end of a picture drops whatever that picture did not use.
 */
#include "desktop/painter.h"

#include <algorithm>

#include <SDL_image.h>
#include <glm/geometric.hpp>

#include "platform/base/numbers.h"
#include "platform/engine/engine.h"

namespace Mirel::Desktop {

namespace {

// Small letters are rendered at twice their size, which lets them sit between pixels without blurring.
int RenderedSize(float pixels) {
    // For example 20 becomes 40, 60 becomes 96, and 120 stays 120. The clamp keeps tiny and huge
    // text within 4 to 400.
    return std::clamp(ToInteger<int>(std::ceil(std::max(pixels, std::min(pixels * 2, 96.0f)))), 4, 400);
}

float PixelsPerUnit(const DrawItem& item, const Quad& quad) {
    // Takes the smaller of the two scales when an item is stretched unevenly: 200 units across 100
    // pixels give 0.5.
    return std::min(DivideOr(glm::length(quad.right), item.size.x), DivideOr(glm::length(quad.up), item.size.y));
}

// The screen's y points up, and a surface's down.
Shape OnSurface(const DrawItem& item, Vector2 screenSize, const SDL_Surface& target) {
    // The negative height flips y, and `place` then moves it back into the surface. With a screen
    // 1000 high and a target 500 high, y = 1000 lands on row 0 and y = 0 on 500. Directions are
    // scaled but not moved.
    const Vector2 scale = Vector2(target.w, -target.h) / screenSize;
    const auto place = [&](Vector2 point) { return point * scale + Vector2(0, target.h); };
    const Quad quad{place(item.quad.origin), item.quad.right * scale, item.quad.up * scale};
    const Vector2 a = place(item.clip.Min()), b = place(item.clip.Max());
    // After the flip the clip's lower corner has the larger y, so the two y values are swapped to
    // keep the rectangle's minimum first.
    return {quad, item.cornerRadius * PixelsPerUnit(item, quad), Rect::Between({a.x, b.y}, {b.x, a.y})};
}

// A damaged picture is reported once, and shown as nothing.
std::vector<Bitmap> Unpack(const Texture& texture) {
    std::vector<Bitmap> levels;
    Guarded([&] { levels.push_back(Bitmap::FromPng(texture.Png())); });
    return levels;
}

}  // namespace

Surface Painter::MakeSurface(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    CheckSdl(surface != nullptr, "There is no room for the picture");
    return surface;
}

void Painter::Paint(std::span<const DrawItem> items, Vector2 screenSize, SDL_Surface& target) {
    SDL_FillRect(&target, nullptr, 0);
    for (const DrawItem& item : items) {
        const Shape shape = OnSurface(item, screenSize, target);
        const Rect visible = Intersection(shape.quad.Bounds(), shape.clip);
        // Written as a negation so that an area that is not a number is skipped too.
        if (!(visible.width > 0 && visible.height > 0)) continue;
        Guarded([&] {
            if (item.line) return PaintLine(item, shape, target);
            // A sprite whose texture has no PNG data falls through to the plain fill in the item's
            // colour.
            if (item.sprite && !item.sprite->GetTexture()->Png().empty()) return PaintSprite(item, shape, target);
            Fill(target, shape, item.color);
        });
    }
    _textures.EndPicture();
    _lines.EndPicture();
}

void Painter::SavePng(std::span<const DrawItem> items, Vector2 screenSize, const std::filesystem::path& file) {
    const Surface picture = MakeSurface(ToInteger<int>(screenSize.x), ToInteger<int>(screenSize.y));
    Paint(items, screenSize, *picture);
    // A folder that cannot be made shows up as a failed save just below, so this error is dropped.
    // A bare file name has an empty parent, which must not count as a failure.
    std::error_code reportedBySaving;
    std::filesystem::create_directories(file.parent_path(), reportedBySaving);
    CheckSdl(IMG_SavePNG(picture.get(), file.c_str()) == 0, file.string() + " cannot be written");
}

void Painter::PaintSprite(const DrawItem& item, const Shape& shape, SDL_Surface& target) {
    const Texture& texture = *item.sprite->GetTexture();
    auto& levels = _textures.Get(item.sprite->GetTexture(), [&] { return Unpack(texture); });
    // An empty list marks a picture that could not be unpacked. It stays cached like any other, so
    // the unpacking is not tried again while successive pictures use the texture.
    if (levels.empty()) return;

    const Rect rect = item.sprite->GetRect();
    // Texture pixels per target pixel, on the axis that shrinks less, so that the level chosen is
    // not too coarse for it.
    const float shrinkage = std::min(DivideOr(rect.width, glm::length(shape.quad.right)),
                                     DivideOr(rect.height, glm::length(shape.quad.up)));
    // Each level halves the one before, so a shrinkage of 4 picks level 2. Enlarged sprites use
    // level 0. Missing levels are made here and stay in the cache.
    const auto level = ToInteger<size_t>(std::log2(std::max(shrinkage, 1.0f)));
    while (levels.size() <= level) levels.push_back(levels.back().Halved());

    const Bitmap& bitmap = levels[level];
    const Vector2 scale = Vector2(bitmap.width, bitmap.height) / Vector2(texture.Width(), texture.Height());
    // The sprite's rectangle counts y from the bottom of the texture, the bitmap from its top: in
    // a texture 100 high, a rectangle from 10 to 40 starts at row 60.
    const Vector2 upperLeft(rect.x, static_cast<float>(texture.Height()) - rect.Max().y);
    Fill(target, shape, item.color, bitmap, Rect::Between(upperLeft * scale, (upperLeft + rect.Size()) * scale));
}

void Painter::PaintLine(const DrawItem& item, const Shape& shape, SDL_Surface& target) {
    const int pixels = RenderedSize(item.line->style.size * PixelsPerUnit(item, shape.quad));
    const auto paint = [&](int outline, Color color) {
        const auto& [bitmap, box] =
            _lines.Get({item.line, pixels, outline}, [&] { return _typesetter.Render(*item.line, pixels, outline); });
        // A line without width has nothing to show, and the divisions by the box's size below need
        // it.
        if (box.width <= 0) return;
        // The quad is the box; the margins of the bitmap reach beyond it.
        const Vector2 whole(bitmap.width, bitmap.height);
        // In fractions of the box. For a bitmap of 120x60 with a box of 100x40 at (10, 10), the
        // corner is (-0.1, -0.25) and the growth (1.2, 1.5).
        const Vector2 lowerLeft = Vector2(-box.x, box.Max().y - whole.y) / box.Size();
        const Vector2 growth = whole / box.Size();
        const Quad quad{shape.quad.At(lowerLeft), shape.quad.right * growth.x, shape.quad.up * growth.y};
        Fill(target, {quad, 0, shape.clip}, color, bitmap, Rect::Between({0, 0}, whole));
    };
    // The width is a share of the font size, at most all of it: 0.25 at 40 pixels gives 10. The
    // outline is painted first, so that the letters lie on top of it.
    const float outline = std::min(item.outlineWidth, 1.0f) * static_cast<float>(pixels);
    if (outline > 0) paint(ToInteger<int>(std::ceil(outline)), item.outlineColor);
    paint(0, item.color);
}

}  // namespace Mirel::Desktop

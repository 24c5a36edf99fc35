#pragma once

#include "desktop/bitmap.h"
#include "platform/toolkit/draw_list.h"

// Anti-aliased filling of quads on a surface of the format RGB888. Quads and clips are in its pixels, from the top.

namespace Mirel::Desktop {

struct Shape {
    Quad quad;
    float cornerRadius = 0;
    Rect clip;
};

void Fill(SDL_Surface& target, const Shape& shape, Color color);

/// `source` is the part of the bitmap that is stretched over the quad.
void Fill(SDL_Surface& target, const Shape& shape, Color tint, const Bitmap& bitmap, Rect source);

}  // namespace Mirel::Desktop

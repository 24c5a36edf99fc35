#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/media/sprite.h"
#include "platform/toolkit/text_lines.h"

namespace Mirel::Platform {

/// A rectangle as it lies on the screen: its lower left corner and the two edges that leave it, in pixels.
struct Quad {
    Vector2 origin{0}, right{0}, up{0};

    Vector2 At(Vector2 fraction) const { return origin + right * fraction.x + up * fraction.y; }
    /// The way back; none for a quad without area.
    std::optional<Vector2> FractionAt(Vector2 point) const;
    /// The upright box around it.
    Rect Bounds() const;

    bool operator==(const Quad&) const = default;
};

/// What two rectangles have in common, which may have no area.
Rect Intersection(Rect a, Rect b);

/// One thing to draw: a line of text centred in the quad, or else the quad filled with a sprite or a plain colour.
struct DrawItem {
    Quad quad;
    Vector2 size{0};  ///< Of the quad, in the units that the corner radius and the font size are in.
    Rect clip;        ///< In pixels.
    Color color;      ///< Multiplies the sprite or the letters.
    float cornerRadius = 0;
    std::shared_ptr<const Sprite> sprite;
    std::shared_ptr<const TextLine> line;
    Color outlineColor;
    float outlineWidth = 0;  ///< As a fraction of the font size.

    bool operator==(const DrawItem&) const = default;
};

/// What the last frame shows, from the back to the front. Equal lists give equal pictures.
class DrawList {
public:
    DrawList();

    /// Lists are made from the first call on.
    static DrawList& Current();

    const std::vector<DrawItem>& Items() const { return _items; }

private:
    void Collect();

    std::vector<DrawItem> _items;
};

}  // namespace Mirel::Platform

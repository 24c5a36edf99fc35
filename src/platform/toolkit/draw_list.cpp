/*
 * Rebuilds a flat list of things to draw in the draw phase of each frame, by walking the visible
 * graphics and letting each append its items. The geometry for quads and clip rectangles is here
 * too.
 */
#include "platform/toolkit/draw_list.h"

#include "platform/engine/engine.h"
#include "platform/toolkit/graphic_walk.h"

namespace Mirel::Platform {

std::optional<Vector2> Quad::FractionAt(Vector2 point) const {
    const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
    // The signed area is the determinant for solving point = origin + right * x + up * y. With
    // right (4, 0), up (0, 2) and a point (1, 1) from the origin, the area is 8 and the result (2,
    // 4) / 8 = (0.25, 0.5).
    const float area = cross(right, up);
    if (!std::isnormal(area)) return std::nullopt;
    return Vector2(cross(point - origin, up), cross(right, point - origin)) / area;
}

Rect Quad::Bounds() const {
    return Rect::Between(origin + glm::min(right, 0.0f) + glm::min(up, 0.0f),
                         origin + glm::max(right, 0.0f) + glm::max(up, 0.0f));
}

Rect Intersection(Rect a, Rect b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    // The outer max keeps rectangles that lie apart from giving a negative size: 0 to 2 and 5 to 7
    // give 5 to 5.
    return Rect::Between(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

DrawList::DrawList() { Engine::Current().EveryFrame(FramePhase::Draw, {this, &DrawList::Collect}); }

DrawList& DrawList::Current() { return Engine::Current().State<DrawList>(); }

void DrawList::Collect() {
    struct Collector final : GraphicVisitor {
        explicit Collector(std::vector<DrawItem>& into) : items(into) {}

        void Visit(Graphic& graphic, const DrawItem& whole) override {
            // A fully transparent graphic adds nothing here, yet pointers still hit it, since
            // HitTest does not look at the colour.
            if (whole.color.a > 0) Guarded([&] { graphic.Draw(whole, items); });
        }

        std::vector<DrawItem>& items;
    } collector(_items);

    _items.clear();
    WalkGraphics(collector);
}

}  // namespace Mirel::Platform

#pragma once

#include <vector>

#include "platform/toolkit/draw_list.h"
#include "platform/toolkit/widget.h"

namespace Mirel::Platform {

/// A widget that pointers can hit anywhere in its rectangle, and that may draw there. This base draws nothing.
///
/// Fields: "color", "raycastTarget".
class Graphic : public Widget {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Whether pointers hit it, or pass through.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// A second colour, with which a control shows its state.
    void SetTint(Color tint) { _tint = tint; }
    Color ShownColor() const { return Multiply(_color, _tint); }

    /// Appends what it shows. `whole` has the place, the clip and the colour of the whole rectangle.
    virtual void Draw(const DrawItem& /*whole*/, std::vector<DrawItem>& /*items*/) {}

protected:
    void DescribeFields(Fields& fields) override;

    static Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

private:
    Color _color;
    Color _tint;
    bool _raycastTarget = true;
};

/// Hides, also from pointers, whatever the graphics on and below its object have outside its rectangle.
class RectMask : public Widget {};

}  // namespace Mirel::Platform

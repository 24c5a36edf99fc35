#pragma once

#include "platform/toolkit/graphic.h"

namespace Mirel::Platform {

/// Is shown the graphics on the screen, and must leave the scene as it is.
class GraphicVisitor {
public:
    virtual void Visit(Graphic& graphic, const DrawItem& whole) = 0;

protected:
    ~GraphicVisitor() = default;
};

/// Visits, from the back to the front, each enabled graphic that is not clipped away. Drawing and hit testing share
/// this walk, so a pointer hits exactly what is seen.
void WalkGraphics(GraphicVisitor& visitor);

/// The object of the frontmost raycast target under a point of the screen, or an empty handle.
Ref<SceneObject> HitTest(Vector2 screenPoint);

}  // namespace Mirel::Platform

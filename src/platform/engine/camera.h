#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/geometry.h"

namespace Mirel::Platform {

/// A half-line in the world. `direction` has length 1.
struct Ray {
    Vector3 origin;
    Vector3 direction;
};

/// A view of the world that fills the screen, looking along its object's z axis. The object's scale does not count.
///
/// Screen points are pixels from the lower left corner, and viewport points run from 0 to 1. The z of either is the
/// depth: the distance in front of the camera, in world units.
class Camera : public Component {
public:
    /// The first enabled camera on an active object tagged "MainCamera", or an empty handle.
    static Ref<Camera> Main();

    /// Width over height: the screen's, unless one has been set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }

    /// The width and height of what is seen at that depth, in world units.
    Vector2 ViewSizeAt(float depth) const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    /// What lies under a screen point, from the near plane on.
    Ray ScreenPointToRay(Vector2 screen) const;

    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of an orthographic view.
    float fieldOfView = 60;      ///< Degrees from the bottom to the top of a perspective view.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

protected:
    void DescribeFields(Fields& fields) override;

private:
    std::optional<float> _aspect;
};

}  // namespace Mirel::Platform

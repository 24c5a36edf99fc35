#include "platform/engine/camera.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/fields.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen_size.h"

namespace Mirel::Platform {

namespace {

Vector2 ScreenPixels() {
    const auto* screen = Engine::Current().Find<ScreenSize>();
    return screen ? screen->Size() : ScreenSize{}.Size();
}

Vector2 Fraction(Vector2 part, Vector2 whole) { return {DivideOr(part.x, whole.x), DivideOr(part.y, whole.y)}; }

}  // namespace

Ref<Camera> Camera::Main() {
    for (const auto& root : Engine::Current().GetScene().Roots()) {
        for (const auto& camera : root->Owner()->GetComponentsInChildren<Camera>()) {
            if (camera->Enabled() && camera->Owner()->Tag() == "MainCamera") return camera;
        }
    }
    return {};
}

float Camera::Aspect() const {
    const Vector2 pixels = ScreenPixels();
    return _aspect.value_or(DivideOr(pixels.x, pixels.y, 1));
}

Vector2 Camera::ViewSizeAt(float depth) const {
    const float height = 2 * (orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2));
    return {height * Aspect(), height};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& eye = *GetTransform();
    const Vector3 seen = glm::conjugate(eye.Rotation()) * (world - eye.Position());
    return {(Fraction(seen, ViewSizeAt(seen.z)) + 0.5f) * ScreenPixels(), seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform& eye = *GetTransform();
    const Vector2 fromCenter = Vector2(ScreenToViewportPoint(screen)) - 0.5f;
    return eye.Position() + eye.Rotation() * Vector3(fromCenter * ViewSizeAt(screen.z), screen.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const { return {Fraction(screen, ScreenPixels()), screen.z}; }

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector2 fromCenter = Fraction(screen, ScreenPixels()) - 0.5f;
    const Vector3 ahead(orthographic ? Vector2(0) : fromCenter * ViewSizeAt(1), 1);
    return {ScreenToWorldPoint({screen, nearClipPlane}), GetTransform()->Rotation() * glm::normalize(ahead)};
}

void Camera::DescribeFields(Fields& fields) {
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("fieldOfView", fieldOfView);
    fields("nearClipPlane", nearClipPlane);
    fields("farClipPlane", farClipPlane);
}

}  // namespace Mirel::Platform

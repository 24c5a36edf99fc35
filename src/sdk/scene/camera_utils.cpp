#include "sdk/scene/camera_utils.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/base/numbers.h"
#include "platform/engine/engine.h"
#include "platform/toolkit/rect_transform.h"

namespace MirelSDK {

namespace {

struct Cameras {
    static Cameras& Current() { return Engine::Current().State<Cameras>(); }

    Ref<Camera> _uiCamera;
    Ref<Camera> _worldCamera;
};

}  // namespace

Ref<Camera> CameraUtils::UICamera() { return Cameras::Current()._uiCamera; }
void CameraUtils::SetUICamera(Ref<Camera> camera) { Cameras::Current()._uiCamera = std::move(camera); }

Ref<Camera> CameraUtils::WorldCamera() {
    Ref<Camera>& camera = Cameras::Current()._worldCamera;
    if (!camera) camera = Camera::Main();
    return camera;
}

void CameraUtils::SetWorldCamera(Ref<Camera> camera) { Cameras::Current()._worldCamera = std::move(camera); }

float CameraUtils::PointToPlaneDistance(Vector3 point, Vector3 planePos, Vector3 planeNormal) {
    return glm::dot(planePos - point, planeNormal);
}

void CameraUtils::WorldCameraToPerspective(float fieldOfView, float nearClipPlane, float farClipPlane) {
    Camera& camera = *WorldCamera();
    camera.orthographic = false;
    camera.fieldOfView = fieldOfView;
    camera.nearClipPlane = nearClipPlane;
    camera.farClipPlane = farClipPlane;
}

void CameraUtils::WorldCameraToOrthographic(float orthographicSize) {
    Camera& camera = *WorldCamera();
    camera.orthographic = true;
    camera.orthographicSize = orthographicSize;
}

void CameraUtils::ResetAspect(const Ref<Camera>& camera) {
    if (camera) camera->ResetAspect();
}

Vector2 CameraUtils::WorldPointToScreenPoint(Vector3 worldPoint) {
    return WorldCamera()->WorldToScreenPoint(worldPoint);
}

Vector2 CameraUtils::UIPointToScreenPoint(Vector3 uiPoint) {
    const Ref<Camera> camera = UICamera();
    return camera ? camera->WorldToScreenPoint(uiPoint) : uiPoint;
}

Vector3 CameraUtils::ScreenPointToWorldPoint(Vector2 screenPoint, float planeZ) {
    return WorldCamera()->ScreenToWorldPoint({screenPoint, planeZ});
}

Vector3 CameraUtils::UIPointToWorldPoint(Vector3 uiPoint, float planeZ) {
    return ScreenPointToWorldPoint(UIPointToScreenPoint(uiPoint), planeZ);
}

Vector3 CameraUtils::ScreenPointToViewportPoint(Vector2 screenPoint) {
    return WorldCamera()->ScreenToViewportPoint({screenPoint, 0});
}

Vector3 CameraUtils::ScreenPointToUIPoint(const Ref<RectTransform>& rt, Vector2 screenPoint) {
    const Ref<Camera> camera = UICamera();
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, {0, 0, 1}};
    const Vector3 normal = rt->Rotation() * Vector3(0, 0, 1);
    const float distance = PointToPlaneDistance(ray.origin, rt->Position(), normal);
    return ray.origin + ray.direction * DivideOr(distance, glm::dot(ray.direction, normal));
}

Vector2 CameraUtils::ScreenPointToUILocalPoint(const Ref<RectTransform>& parentRT, Vector2 screenPoint) {
    return parentRT->InverseTransformPoint(ScreenPointToUIPoint(parentRT, screenPoint));
}

}  // namespace MirelSDK

/*
 * Keeps one UI camera and one world camera in the engine's state and converts points between the
 * world, the UI and the screen through them. World conversions go through `WorldCamera`, which
 * falls back to the main camera, while UI conversions pass `UICamera` on even when it is empty.
 */
#include "sdk/scene/camera_utils.h"

#include <glm/geometric.hpp>

#include "platform/engine/engine.h"
#include "platform/toolkit/canvas.h"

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
    // A reference, so the main camera found below is stored, and later calls return it even if
    // another camera becomes the main one.
    Ref<Camera>& camera = Cameras::Current()._worldCamera;
    if (!camera) camera = Camera::Main();
    return camera;
}

void CameraUtils::SetWorldCamera(Ref<Camera> camera) { Cameras::Current()._worldCamera = std::move(camera); }

float CameraUtils::PointToPlaneDistance(Vector3 point, Vector3 planePos, Vector3 planeNormal) {
    // The normal is not normalized here, so its length scales the result: from (0, 0, 2) to a
    // plane at (0, 0, 5), the normal (0, 0, 1) gives 3 and (0, 0, 2) gives 6.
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

Vector2 CameraUtils::UIPointToScreenPoint(Vector3 uiPoint) { return WorldToScreenPoint(uiPoint, UICamera()); }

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
    return rt->TransformPoint({ScreenPointToUILocalPoint(rt, screenPoint), 0});
}

Vector2 CameraUtils::ScreenPointToUILocalPoint(const Ref<RectTransform>& parentRT, Vector2 screenPoint) {
    // When no point is found, the answer is the rectangle's local origin, which callers cannot
    // tell from a real hit there; `ScreenPointToUIPoint` then gives the transform's own position.
    return ScreenToLocalPoint(*parentRT, screenPoint, UICamera()).value_or(Vector2(0));
}

}  // namespace MirelSDK

#pragma once

#include "platform/engine/camera.h"
#include "sdk/core/prelude.h"

namespace Mirel::Platform {
class RectTransform;
}

namespace MirelSDK {

/// The camera of the UI and the camera of the world, and the ways between their points and the screen's.
///
/// Whatever needs the world camera throws `NullError` when there is none. Without a UI camera, the UI's points are
/// screen points.
class CameraUtils {
public:
    static Ref<Camera> UICamera();
    static void SetUICamera(Ref<Camera> camera);
    /// When none is set or it has been destroyed, the main camera is taken and kept.
    static Ref<Camera> WorldCamera();
    static void SetWorldCamera(Ref<Camera> camera);

    /// How far the plane lies from the point along its normal; negative when it lies behind.
    static float PointToPlaneDistance(Vector3 point, Vector3 planePos, Vector3 planeNormal);

    static void WorldCameraToPerspective(float fieldOfView = 60, float nearClipPlane = 0.3f, float farClipPlane = 1000);
    static void WorldCameraToOrthographic(float orthographicSize = 8);
    static void ResetAspect(const Ref<Camera>& camera);

    static Vector2 WorldPointToScreenPoint(Vector3 worldPoint);
    static Vector2 UIPointToScreenPoint(Vector3 uiPoint);
    /// `planeZ` is the distance in front of the world camera.
    static Vector3 ScreenPointToWorldPoint(Vector2 screenPoint, float planeZ);
    static Vector3 UIPointToWorldPoint(Vector3 uiPoint, float planeZ);
    static Vector3 ScreenPointToViewportPoint(Vector2 screenPoint);

    /// The point of the rectangle's plane that lies under the screen point: in the world, and in its own space.
    static Vector3 ScreenPointToUIPoint(const Ref<RectTransform>& rt, Vector2 screenPoint);
    static Vector2 ScreenPointToUILocalPoint(const Ref<RectTransform>& parentRT, Vector2 screenPoint);
};

}  // namespace MirelSDK

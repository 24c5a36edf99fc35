#pragma once

#include <optional>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/toolkit/widget.h"

namespace Mirel::Platform {

enum class CanvasMode {
    Screen,  ///< Fills the screen: in front of its camera or, without one, with a pixel as the world's unit.
    World,   ///< Stays where it is put, and is seen through its camera or else the main one.
};
BOOST_DESCRIBE_ENUM(CanvasMode, Screen, World)

/// The top of a tree of graphics. Canvases are drawn by rising sorting order, and each tree depth first. A canvas
/// inside another is just a part of that one's tree.
///
/// Fields: "mode", "camera", "planeDistance", "sortingOrder".
class Canvas : public Widget {
public:
    /// The outermost canvas at or above the transform, or an empty handle.
    static Ref<Canvas> Of(const Transform& transform);
    /// The enabled outermost canvases from the back to the front. Good until the next call.
    static const std::vector<Ref<Canvas>>& InDrawOrder();
    static void FitAllToScreen();

    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);
    const Ref<Camera>& GetCamera() const { return _camera; }
    void SetCamera(Ref<Camera> camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Pixels for each unit of a screen canvas: what its scaler says, or 1.
    float ScaleFactor() const;
    /// Sizes and places a screen canvas now. That also happens in every frame.
    void FitToScreen();

    /// The camera that the canvas is seen through; empty when world units are pixels.
    Ref<Camera> ViewingCamera() const;

protected:
    void DescribeFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { FitToScreen(); }

private:
    bool IsOutermost() const;

    CanvasMode _mode = CanvasMode::Screen;
    Ref<Camera> _camera;
    float _planeDistance = 100;
    int _sortingOrder = 0;
    mutable Ref<Camera> _mainCamera;  // Finding it searches the scene.
};

/// Where a point of the world is on the screen. Without a camera, world units are pixels.
Vector2 WorldToScreenPoint(Vector3 world, const Ref<Camera>& camera);

/// The point on the plane of `rect`, in its own space, that lies under a point of the screen; none when the plane is
/// seen edge-on.
std::optional<Vector2> ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera);
/// The same through the camera of the rectangle's canvas.
std::optional<Vector2> ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint);
/// Where a point of the rectangle's own space is on the screen.
Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 localPoint);

}  // namespace Mirel::Platform

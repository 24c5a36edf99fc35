/*
 * Keeps a list of the enabled canvases in the engine's state, derives the draw order from it, and
 * fits screen canvases by writing scale, rotation, pivot, position and size to their rectangles.
 * The setters for mode, camera and plane distance, enabling and a new parent all lead to
 * FitToScreen, which leaves world canvases and nested ones alone. The functions at the end convert
 * between screen pixels and a rectangle's own space, through the camera of the outermost canvas
 * unless the caller passes one.
 */
#include "platform/toolkit/canvas.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/device/screen.h"
#include "platform/engine/fields.h"
#include "platform/toolkit/canvas_scaler.h"

namespace Mirel::Platform {

namespace {

struct Canvases {
    std::vector<Ref<Canvas>> enabled;  // Oldest first, which settles equal sorting orders.
    std::vector<Ref<Canvas>> inDrawOrder;
};

Canvases& AllCanvases() { return Engine::Current().State<Canvases>(); }

Ref<Camera> CameraOf(const RectTransform& rect) {
    const Ref<Canvas> canvas = Canvas::Of(rect);
    return canvas ? canvas->ViewingCamera() : nullptr;
}

}  // namespace

Ref<Canvas> Canvas::Of(const Transform& transform) {
    Ref<Canvas> outermost;
    // The walk does not stop at the first canvas. Each later find replaces the earlier one, so the
    // canvas nearest the root wins.
    for (const Transform* at = &transform; at && at->Owner(); at = at->Parent().Get()) {
        if (auto canvas = at->Owner()->GetComponent<Canvas>()) outermost = std::move(canvas);
    }
    return outermost;
}

const std::vector<Ref<Canvas>>& Canvas::InDrawOrder() {
    auto& [enabled, ordered] = AllCanvases();
    ordered.clear();
    const auto order = [](const Ref<Canvas>& canvas) { return canvas->_sortingOrder; };
    for (const auto& canvas : enabled) {
        if (!canvas || !canvas->IsOutermost()) continue;
        // Inserting behind equal orders keeps the older canvas further back: A, B and C with
        // orders 0, 1 and 0 come out as A, C, B.
        ordered.insert(std::ranges::upper_bound(ordered, order(canvas), {}, order), canvas);
    }
    return ordered;
}

void Canvas::FitAllToScreen() {
    const auto& enabled = AllCanvases().enabled;
    // An index stays usable if the list changes while a canvas is being fitted, which an iterator
    // would not.
    for (size_t i = 0; i < enabled.size(); ++i) {
        if (Canvas* canvas = enabled[i].Get()) canvas->FitToScreen();
    }
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    FitToScreen();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = std::move(camera);
    FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    const auto scaler = Owner()->GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactor() : 1;
}

void Canvas::FitToScreen() {
    const Ref<RectTransform> rect = GetRectTransform();
    if (!rect || _mode != CanvasMode::Screen || !IsOutermost()) return;
    const Vector2 screen = Screen::Current().Size();
    const float pixelsPerUnit = ScaleFactor();
    // World units that one pixel covers at the plane's distance. A view 10 units high on a screen
    // of 2000 pixels gives 0.005, and with 2 pixels for each canvas unit the scale below becomes
    // 0.01.
    const float worldPerPixel = _camera ? DivideOr(_camera->ViewSizeAt(_planeDistance).y, screen.y) : 1;
    const Vector3 inherited = rect->Parent() ? rect->Parent()->WorldScale() : Vector3(1);

    const float scale = pixelsPerUnit * worldPerPixel;
    // Dividing by the parent's world scale cancels it, so the canvas has the same size on the
    // screen under a scaled parent.
    rect->SetLocalScale({DivideOr(scale, inherited.x), DivideOr(scale, inherited.y), DivideOr(scale, inherited.z)});
    rect->SetRotation(_camera ? _camera->GetTransform()->Rotation() : NoRotation);
    rect->SetPivot(Vector2(0.5f));
    rect->SetPosition(_camera ? _camera->ScreenToWorldPoint({screen / 2.0f, _planeDistance})
                              : Vector3(screen / 2.0f, 0));
    // The size is in canvas units, so the scale factor is divided out again: 1920 pixels at 2
    // pixels per unit are 960 units.
    rect->SetSizeDelta({DivideOr(screen.x, pixelsPerUnit), DivideOr(screen.y, pixelsPerUnit)});
}

Ref<Camera> Canvas::ViewingCamera() const {
    if (_camera || _mode == CanvasMode::Screen) return _camera;
    // The search is repeated only when the remembered camera is gone or inactive.
    if (!_mainCamera || !_mainCamera->IsActiveAndEnabled()) _mainCamera = Camera::Main();
    return _mainCamera;
}

void Canvas::DescribeFields(Fields& fields) {
    fields("mode", _mode);
    fields("camera", _camera);
    fields("planeDistance", _planeDistance);
    fields("sortingOrder", _sortingOrder);
}

void Canvas::OnEnable() {
    Widget::OnEnable();
    // Enabling appends, so a canvas that was off and on again moves in front of others with its
    // sorting order.
    AllCanvases().enabled.emplace_back(this);
    FitToScreen();
}

void Canvas::OnDisable() { std::erase(AllCanvases().enabled, Ref(this)); }

bool Canvas::IsOutermost() const { return Of(*GetTransform()).Get() == this; }

Vector2 WorldToScreenPoint(Vector3 world, const Ref<Camera>& camera) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

std::optional<Vector2> ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera) {
    // Without a camera, x and y of the world are pixels, so the ray starts at the pixel itself and
    // runs along z.
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, {0, 0, 1}};
    const Vector3 normal = rect.Rotation() * Vector3(0, 0, 1);
    const float approach = glm::dot(ray.direction, normal);
    // A ray that is nearly parallel to the plane would make the division below blow up.
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    // The distance may be negative: without a camera, an unrotated rectangle at z = -5 gives -5
    // and still a point.
    const float distance = glm::dot(rect.Position() - ray.origin, normal) / approach;
    return Vector2(rect.InverseTransformPoint(ray.origin + ray.direction * distance));
}

std::optional<Vector2> ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint) {
    return ScreenToLocalPoint(rect, screenPoint, CameraOf(rect));
}

Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 localPoint) {
    return WorldToScreenPoint(rect.TransformPoint({localPoint, 0}), CameraOf(rect));
}

}  // namespace Mirel::Platform

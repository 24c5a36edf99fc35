/*
 * Walks the trees of the outermost canvases from back to front, carrying a world matrix and a clip
 * rectangle down each, and shows a visitor where every visible graphic lies on the screen. HitTest
 * is one such visitor.
 */
#include "platform/toolkit/graphic_walk.h"

#include "platform/device/screen.h"
#include "platform/toolkit/canvas.h"

namespace Mirel::Platform {

namespace {

class CanvasWalk {
public:
    CanvasWalk(const Canvas& canvas, GraphicVisitor& visitor) : _canvas(canvas), _visitor(visitor) {}

    // The clip is a copy for each call, so a mask narrows it for its own object and those below,
    // but not for siblings.
    void Walk(const Transform& transform, const Matrix& toWorld, Rect clip) {
        if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) {
            // Masks come before graphics, so that a mask also clips the graphics on its own
            // object.
            ForEachEnabled<RectMask>(
                *rect, [&](const RectMask&) { clip = Intersection(clip, Project(rect->GetRect(), toWorld).Bounds()); });
            // Nothing below can widen the clip again, so the whole subtree is skipped.
            if (clip.width <= 0 || clip.height <= 0) return;
            ForEachEnabled<Graphic>(*rect, [&](Graphic& graphic) {
                const Rect local = rect->GetRect();
                // A negative size skips just this object's graphics; its children are still
                // walked.
                if (local.width < 0 || local.height < 0) return;
                _visitor.Visit(graphic, {Project(local, toWorld), local.Size(), clip, graphic.ShownColor()});
            });
        }
        for (const auto& child : transform.Children()) {
            // ActiveSelf is enough, since the walk never descends through an inactive child.
            if (child->Owner()->ActiveSelf()) Walk(*child, toWorld * child->LocalToParent(), clip);
        }
    }

private:
    // Without area for what is behind the camera.
    Quad Project(Rect local, const Matrix& toWorld) const {
        const Ref<Camera> camera = _canvas.ViewingCamera();
        const auto onScreen = [&](float x, float y) {
            const Vector3 world = toWorld * Vector4(x, y, 0, 1);
            return camera ? camera->WorldToScreenPoint(world) : Vector3(world.x, world.y, 0);
        };
        const Vector3 origin = onScreen(local.x, local.y);
        // Behind the camera the depth is negative. The empty quad cannot be hit, and as a mask it
        // leaves an empty clip. Without a camera the depth is 0, so this never applies.
        if (origin.z < 0) return {};
        return {origin, onScreen(local.Max().x, local.y) - origin, onScreen(local.x, local.Max().y) - origin};
    }

    const Canvas& _canvas;
    GraphicVisitor& _visitor;
};

}  // namespace

void WalkGraphics(GraphicVisitor& visitor) {
    const Rect screen = Rect::Between({0, 0}, Screen::Current().Size());
    // A visitor must not start another walk, because InDrawOrder refills the one vector that this
    // loop runs over.
    for (const auto& canvas : Canvas::InDrawOrder()) {
        const Transform& top = *canvas->GetTransform();
        CanvasWalk(*canvas, visitor).Walk(top, top.LocalToWorld(), screen);
    }
}

Ref<SceneObject> HitTest(Vector2 screenPoint) {
    struct Finder final : GraphicVisitor {
        explicit Finder(Vector2 at) : point(at) {}

        void Visit(Graphic& graphic, const DrawItem& whole) override {
            if (!graphic.RaycastTarget() || !whole.clip.Contains(point)) return;
            const auto fraction = whole.quad.FractionAt(point);
            // Fractions make the test work for rotated quads too. Later graphics lie further in
            // front, so the last hit overwrites the earlier ones.
            if (fraction && Rect{0, 0, 1, 1}.Contains(*fraction)) frontmost = graphic.Owner();
        }

        Vector2 point;
        Ref<SceneObject> frontmost;
    } finder(screenPoint);

    WalkGraphics(finder);
    return finder.frontmost;
}

}  // namespace Mirel::Platform

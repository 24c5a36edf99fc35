#pragma once

#include "platform/engine/scene_object.h"
#include "platform/toolkit/rect_transform.h"

namespace Mirel::Platform {

/// The room that something asks for on one axis: what it needs, what it would like, and its share of what is left
/// over. A negative number says nothing.
struct SizeRequest {
    float min = -1, preferred = -1, flexible = -1;
};

/// The base of the toolkit's components, which live on an object with a `RectTransform` and take part in layout while
/// they are active and enabled. An override of a hook calls its base's.
class Widget : public Component {
public:
    /// Empty on an object with a plain transform.
    Ref<RectTransform> GetRectTransform() const { return AsRect(GetTransform()); }

    /// Has the object laid out again before the frame is drawn.
    void SetLayoutDirty();

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    void OnFieldsChanged() override { SetLayoutDirty(); }
    void OnChildrenChanged() override;

    /// The object's rectangle has just got another size.
    virtual void OnResized() {}

    /// Heights are asked for when the widths are settled. Among the widgets of one object the highest priority wins.
    virtual SizeRequest Request(Axis) { return {}; }
    virtual int LayoutPriority() const { return 0; }

    /// The passes of a rebuild, each from the top of the tree down: the start; `FitSelf` and `ArrangeChildren` for x;
    /// the same for y; the end.
    virtual void OnLayoutStarting() {}
    virtual void FitSelf(Axis) {}
    virtual void ArrangeChildren(Axis) {}
    virtual void OnLayoutComplete() {}

    /// Whether a change in a child's layout calls for a rebuild of this object's.
    virtual bool DependsOnChildren() const { return false; }

    /// Sets a field that the layout depends on.
    template <class T>
    void SetLayoutField(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        SetLayoutDirty();
    }

private:
    friend class Layout;
};

/// Calls `visit` with each active and enabled `T` on the transform's object. It allocates nothing, and `visit` may
/// change or destroy the object.
template <class T, class Visit>
void ForEachEnabled(const Transform& transform, const Visit& visit) {
    const Ref<SceneObject>& object = transform.Owner();
    for (size_t i = 1; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        if (T* found = dynamic_cast<T*>(component)) visit(*found);
    }
}

}  // namespace Mirel::Platform

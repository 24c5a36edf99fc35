/*
 * Gives renderers an order worked out from layer and height, and lets linked runtimes share one.
 * UpdatePosition climbs from a runtime through its parents, and each applies its order to what is
 * linked below it, so the topmost has the last word. AcceptParent checks and sets the link upward,
 * and JoinParent adds the one downward, without which a parent's order does not reach the child.
 * Renderers have to be gathered by UpdateRenderer first, as OnCreate does.
 */
#include "framework/sorting/sorting_layer_runtime.h"

#include <algorithm>
#include <limits>

#include "sdk/core/utils_log.h"

namespace Mirel::Framework {

int SortingLayerRuntime::CalculateLayer() const {
    const float height = GetTransform()->Position().y + _floorOffset;
    // Layer 1 at height 3.5 gives 2000 - 70 = 1930. A layer is worth 100 units of height, so
    // objects farther apart than that can cross layers.
    const float order = static_cast<float>(_initLayer) * STEP_LAYER - height * STEP_UNIT;
    // Positive infinity takes the most negative order, at the back, where clamping alone would bring it to the front.
    if (order == std::numeric_limits<float>::infinity()) return std::numeric_limits<int16_t>::min();
    return ToInteger<int16_t>(order);
}

void SortingLayerRuntime::UpdatePosition(bool /*force*/) {
    for (auto* runtime = this; runtime && runtime->IsAlive(); runtime = runtime->_parent.Get()) {
        runtime->SetSortingOrder(runtime->SortingOrder != 0 ? runtime->SortingOrder : runtime->CalculateLayer());
    }
}

void SortingLayerRuntime::CalculatePosition(bool updateRenderer) {
    if (updateRenderer) UpdateRenderer();
    UpdatePosition();
}

void SortingLayerRuntime::SetSortingOrder(int sortingOrder) {
    if (_renderer) _renderer->sortingOrder = sortingOrder;
    for (const auto& renderer : _subRenderersList) {
        if (renderer) renderer->sortingOrder = sortingOrder;
    }
    for (const auto& child : _children) {
        if (child) child->SetSortingOrder(sortingOrder);
    }
}

void SortingLayerRuntime::UpdateRenderer() {
    _renderer = Owner()->GetComponent<Renderer>();
    std::erase_if(_subRenderersList, [](const auto& renderer) { return !renderer; });
    for (const auto& renderer : Owner()->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        const SceneObject& object = *renderer->Owner();
        // This object has a runtime itself, so its own renderer is passed over here and kept in
        // `_renderer`.
        if (object.GetComponent<SortingLayerIgnore>() || object.GetComponent<SortingLayerRuntime>()) continue;
        if (std::ranges::count(_subRenderersList, renderer) == 0) _subRenderersList.push_back(renderer);
    }
}

void SortingLayerRuntime::SetParent(const Ref<SortingLayerRuntime>& parent) {
    if (AcceptParent(parent)) JoinParent();
}

void SortingLayerRuntime::RemoveFromParent() {
    const auto former = std::exchange(_parent, nullptr);
    if (!former) return;
    std::erase(former->_children, Ref(this));
    former->UpdatePosition();
    SortingOrder = 0;
}

void SortingLayerRuntime::DescribeFields(Fields& fields) {
    fields("SortingOrder", SortingOrder);
    fields("_initLayer", _initLayer);
    fields("_floorOffset", _floorOffset);
    fields("_parent", _authoredParent);
    fields("autoUpdate", autoUpdate);
}

void SortingLayerRuntime::OnCreate() {
    UpdateRenderer();
    // Only the upward link is set here; OnFirstFrame joins the parent's list.
    if (_authoredParent) AcceptParent(_authoredParent);
}

void SortingLayerRuntime::OnFirstFrame() {
    UpdatePosition();
    // SetParent joins at once, so a runtime linked that way is already listed and must not be
    // added twice.
    if (_parent && std::ranges::count(_parent->_children, Ref(this)) == 0) JoinParent();
}

void SortingLayerRuntime::OnLateFrame() {
    if (autoUpdate) UpdatePosition();
}

void SortingLayerRuntime::OnDestroy() {
    for (const auto& child : std::exchange(_children, {})) {
        if (!child) continue;
        // With the link cut first, the child's update does not climb back into this runtime.
        child->_parent = nullptr;
        child->UpdatePosition();
    }
    RemoveFromParent();
}

bool SortingLayerRuntime::AcceptParent(const Ref<SortingLayerRuntime>& parent) {
    if (_parent && parent != _parent) {
        UtilsLog::W("set parent repeated, old:{0}, new:{1}", _parent->Owner()->Name(),
                    parent ? parent->Owner()->Name() : "");
    }
    // Naming the present parent again is refused without a warning, which also keeps the child
    // from being listed twice.
    if (_parent || !parent || parent.Get() == this) return false;

    // Links are made only after this check, so the chain above has an end. UpdatePosition and
    // SetSortingOrder rely on that to finish.
    for (const auto* above = parent.Get(); above; above = above->_parent.Get()) {
        if (above != this) continue;
        UtilsLog::W("set parent would make a cycle, child:{0}, parent:{1}", Owner()->Name(), parent->Owner()->Name());
        return false;
    }
    _parent = parent;
    return true;
}

void SortingLayerRuntime::JoinParent() {
    _parent->_children.emplace_back(this);
    _parent->UpdatePosition();
}

}  // namespace Mirel::Framework

/*
 * Walks the objects below its own and adds and enables, disables or destroys a sorting runtime on
 * each.
 */
#include "framework/sorting/sorting_layer_group.h"

#include "sdk/scene/transform_utils.h"
#include "sdk/scene/utils_extension.h"

namespace Mirel::Framework {

void SortingLayerGroup::AllChildOpen() {
    for (const auto& object : Descendants()) {
        const auto runtime = UtilsExtension::GetOrAddComponent<SortingLayerRuntime>(object);
        runtime->SetEnabled(true);
        runtime->autoUpdate = true;
        // A runtime that was already there is kept, but its layer gives way to the group's.
        runtime->_initLayer = initLayer;
    }
}

void SortingLayerGroup::AllChildClose() {
    for (const auto& object : Descendants()) {
        if (const auto runtime = object->GetComponent<SortingLayerRuntime>()) runtime->SetEnabled(false);
    }
}

void SortingLayerGroup::AllChildRemove() {
    for (const auto& object : Descendants()) {
        if (const auto runtime = object->GetComponent<SortingLayerRuntime>()) runtime->DestroyNow();
    }
}

std::vector<Ref<SceneObject>> SortingLayerGroup::Descendants() const {
    std::vector<Ref<SceneObject>> objects;
    // The walk yields the starting transform too, which is left out. The list is complete before a
    // caller adds or destroys components.
    for (const auto& transform : TransformUtils::BreadthFirst(GetTransform())) {
        if (transform != GetTransform()) objects.push_back(transform->Owner());
    }
    return objects;
}

}  // namespace Mirel::Framework

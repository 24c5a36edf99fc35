/*
 * Walks the scene's transforms from the roots down and compares each object's path with the wanted
 * end, from the last name upwards.
 */
#include "platform/engine/object_search.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace Mirel::Platform {

namespace {

bool PathEndsIn(const Transform& transform, std::string_view pathEnd) {
    const std::string& name = transform.Owner()->Name();
    if (!pathEnd.ends_with(name)) return false;
    pathEnd.remove_suffix(name.size());
    if (pathEnd.empty()) return true;
    // For "Root/Title", an object named "Title" leaves "Root/", and its parent must then match
    // "Root". One named "itle" leaves "Root/T" and fails for want of a slash.
    return pathEnd.ends_with('/') && transform.Parent() &&
           PathEndsIn(*transform.Parent(), pathEnd.substr(0, pathEnd.size() - 1));
}

void Collect(const std::vector<Ref<Transform>>& siblings, std::string_view pathEnd,
             std::vector<Ref<SceneObject>>& found) {
    for (const auto& transform : siblings) {
        // Skips the whole subtree, so no object below an inactive one is found.
        if (!transform->Owner()->ActiveSelf()) continue;
        if (PathEndsIn(*transform, pathEnd)) found.push_back(transform->Owner());
        Collect(transform->Children(), pathEnd, found);
    }
}

}  // namespace

std::vector<Ref<SceneObject>> FindByPathEnd(std::string_view pathEnd) {
    std::vector<Ref<SceneObject>> found;
    Collect(Engine::Current().GetScene().Roots(), pathEnd, found);
    return found;
}

}  // namespace Mirel::Platform

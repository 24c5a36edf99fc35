/*
 * Marks an object's death in two steps: `_dying` is set once, and later `_life` is dropped, which
 * expires its handles.
 */
#include "platform/engine/object.h"

#include "platform/engine/scene.h"

namespace Mirel::Platform {

void Object::Destroy() {
    if (!_dying) GetScene()._doomed.emplace_back(this);
}

Scene& Object::GetScene() const {
    if (!_scene) throw StateError("The object is not in a scene");
    return *_scene;
}

bool Object::BeginDying() { return !std::exchange(_dying, true); }

void Object::FinishDying() {
    _life.reset();
    // Without this flag the scene would skip its next sweep.
    GetScene()._holdsDead = true;
}

}  // namespace Mirel::Platform

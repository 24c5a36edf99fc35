/*
 * Owns the list of live HUD widgets, from their start to their release, and updates them on the
 * panel manager's frame event. A widget is listed only after its Init has finished, so until then
 * it cannot be found by id.
 */
#include "framework/hud/ui_hud_hub.h"

#include <algorithm>

#include "framework/ui/ui_manager.h"
#include "sdk/scene/transform_utils.h"

namespace Mirel::Framework {

void UIHudHub::InitFirst() { UIManager::Instance().onFrame.Add({this, &UIHudHub::Update}); }

void UIHudHub::Destroy() { UIManager::Instance().onFrame.Remove({this, &UIHudHub::Update}); }

void UIHudHub::Start(const Hud& hud, std::any hudData) {
    try {
        hud->Init(NewInstanceId(), std::move(hudData));
    } catch (...) {
        TransformUtils::Destroy(hud->GetTransform());  // Nothing could release it any more.
        throw;
    }
    if (!hud->_released) _hudList.push_back(hud);
}

UIHudHub::Hud UIHudHub::Find(int instanceId) const {
    const auto found = std::ranges::find(_hudList, instanceId, &UIHudBase::InstanceId);
    return found == _hudList.end() ? nullptr : *found;
}

void UIHudHub::DestroyHud(int instanceId) {
    const Hud hud = Find(instanceId);
    if (!hud) return;
    // Unlisting comes first: Release asks the hub whether the id exists, and would otherwise come
    // straight back here.
    std::erase(_hudList, hud);
    hud->_released = true;
    hud->Release();
}

void UIHudHub::Update() {
    // The buffer is borrowed, so that an idle frame allocates nothing and a nested update cannot disturb this one.
    std::vector<Hud> pending = std::move(_scratch);
    pending = _hudList;
    for (; !pending.empty(); pending.pop_back()) {
        // The copied list keeps each widget alive until its turn. With A, B and C, C goes first;
        // if it destroys A, A is still in the copy but is skipped by its flag.
        if (!pending.back()->_released) pending.back()->Update();
    }
    _scratch = std::move(pending);
}

Ref<Transform> UIHudHub::LayerTransform(UIHudSpaceType spaceType, int layerOrder) {
    return spaceType == UIHudSpaceType::Hud3D ? _space3D.LayerTransform(layerOrder)
                                              : _space2D.LayerTransform(layerOrder);
}

}  // namespace Mirel::Framework

/*
 * Builds effect entities from their records, keeps them in a map ordered by id, and steps them
 * until they expire. Ids only grow, and the walk in Update relies on that order. Methods that call
 * into an effect hold or detach it first, because the call may change the map.
 */
#include "framework/effects/effect_hub.h"

#include "platform/base/format.h"

namespace Mirel::Framework {

namespace {

struct EffectIds {
    int _instanceId = 0;
};

std::shared_ptr<EffectEntityBase> NewEntity(EffectType type) {
    switch (type) {
        case EffectType::WorldPosition:
            return std::make_shared<EffectEntityWorld>();
        case EffectType::TargetLocal:
            return std::make_shared<EffectEntityTargetLocal>();
        case EffectType::TargetBone:
            return std::make_shared<EffectEntityTargetBone>();
    }
    throw ArgumentError(Format("There is no effect of type {0}", type));
}

}  // namespace

std::shared_ptr<EffectEntityBase> EffectHub::Create(std::shared_ptr<EffectDataBase> effectData) {
    if (!effectData) throw NullError("An effect needs a record");
    auto entity = NewEntity(effectData->effectType);
    entity->Init(NewInstanceId(), std::move(effectData));
    return entity;
}

int EffectHub::AddEffect(const std::shared_ptr<EffectEntityBase>& effectEntity) {
    if (!effectEntity) throw NullError("There is no effect to add");
    // An occupied id leaves the map as it was, so adding the same entity twice answers the same
    // id, and only a different one throws.
    const auto& [id, stored] = *_effectDic.emplace(effectEntity->InstanceId, effectEntity).first;
    if (stored != effectEntity) throw ArgumentError(Format("Another effect has the id {0}", id));
    return id;
}

void EffectHub::RemoveEffect(int instanceId) {
    // Taken out of the map before it is destroyed, so a lookup during Destroy no longer finds it.
    if (const auto removed = _effectDic.extract(instanceId)) removed.mapped()->Destroy();
}

void EffectHub::SetActive(int instanceId, bool active) {
    const auto found = _effectDic.find(instanceId);
    // The temporary copy keeps the entity alive even if the call removes it from the map.
    if (found != _effectDic.end()) std::shared_ptr(found->second)->SetActive(active);
}

// The walk goes by id, because a game's own kind of effect may play or remove others in its step.
void EffectHub::Update() {
    _removeIds.clear();
    for (auto next = _effectDic.begin(); next != _effectDic.end();) {
        const auto [id, effect] = *next;
        effect->Update();
        if (effect->IsExpired()) _removeIds.push_back(id);
        // Searches afresh, since Update may have erased the current entry. With ids 3, 5 and 8,
        // removing 5 during the step of 3 leads on to 8; an effect added with a higher id is still
        // reached in this walk.
        next = _effectDic.upper_bound(id);
    }
    for (const int id : _removeIds) RemoveEffect(id);
}

void EffectHub::Release() {
    for (const auto& [id, effect] : std::exchange(_effectDic, {})) effect->Destroy();
}

int EffectHub::NewInstanceId() { return ++Engine::Current().State<EffectIds>()._instanceId; }

}  // namespace Mirel::Framework

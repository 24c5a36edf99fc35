/*
 * Turns an effect record into a placed object with an expiry time. Init stores the record before
 * it loads, because the later steps read it; LoadFinish then hands the object to the virtual
 * SetEffect. Each override runs the base version first, which takes the object and fixes its
 * lifetime, and then places it from its own kind of record. Of the kinds here, only the
 * target-local one can be moved again by Update.
 */
#include "framework/effects/effect_entity.h"

#include "platform/engine/engine.h"
#include "platform/media/particle_system.h"
#include "sdk/assets/resource_hub.h"
#include "sdk/core/utils_log.h"
#include "sdk/scene/transform_utils.h"

namespace Mirel::Framework {

void EffectEntityBase::Init(int instanceId, std::shared_ptr<EffectDataBase> effectData) {
    if (!effectData) throw NullError("An effect needs a record");
    InstanceId = instanceId;
    effectType = effectData->effectType;
    EffectData = std::move(effectData);
    LoadFinish(ResourceHub::LoadGameObject(EffectData->effectPath));
}

void EffectEntityBase::LoadFinish(const Ref<SceneObject>& go) {
    // SetEffect is skipped, so DestroyTime keeps its 0 and the entity stays until it is removed by
    // id.
    if (!go) return UtilsLog::E("LoadEffect fail:{0}", EffectData ? EffectData->effectPath : "");
    SetEffect(go->GetTransform());
}

void EffectEntityBase::SetEffect(const Ref<Platform::Transform>& effectTr) {
    Transform = effectTr;
    CalculateDestroyTime();
}

void EffectEntityBase::SetPositin(Vector3 position) const {
    if (Transform) Transform->SetPosition(position);
}

void EffectEntityBase::SetLocalPosition(const Ref<Platform::Transform>& target, Vector3 localPosition) const {
    if (target) SetPositin(target->TransformPoint(localPosition));
}

void EffectEntityBase::SetActive(bool active) const { TransformUtils::SetActive(Transform, active); }

void EffectEntityBase::Destroy() { TransformUtils::Destroy(std::exchange(Transform, nullptr)); }

// The first test rejects both 0, for no object, and -1, for endless.
bool EffectEntityBase::IsExpired() const { return DestroyTime > 0 && Engine::Current().RealTime() >= DestroyTime; }

void EffectEntityBase::CalculateDestroyTime() {
    // Set first, so that the early return for a looping system leaves the effect endless.
    DestroyTime = -1;
    CreateTime = Engine::Current().RealTime();
    if (EffectData && EffectData->duration > 0) {
        DestroyTime = CreateTime + EffectData->duration;
        return;
    }
    float lifetime = 0;
    for (const auto& particles : Transform->Owner()->GetComponentsInChildren<ParticleSystem>()) {
        if (particles->loop) return;
        // The longest system decides: a delay of 0.5 with a duration of 2 beside a delay of 0 with
        // a duration of 3 gives 3 seconds.
        lifetime = std::max(lifetime, particles->startDelay + particles->duration);
    }
    DestroyTime = CreateTime + lifetime;
}

void EffectEntityWorld::SetEffect(const Ref<Platform::Transform>& effectTr) {
    EffectEntityBase::SetEffect(effectTr);
    SetPositin(Data().Position);
}

void EffectEntityTargetLocal::SetEffect(const Ref<Platform::Transform>& effectTr) {
    EffectEntityBase::SetEffect(effectTr);
    SetLocalPosition(Data().Target, Data().LocalPosition);
}

void EffectEntityTargetLocal::Update() {
    if (const auto& data = Data(); data.Follow) SetLocalPosition(data.Target, data.LocalPosition);
}

void EffectEntityTargetBone::SetEffect(const Ref<Platform::Transform>& effectTr) {
    EffectEntityBase::SetEffect(effectTr);
    Bone = TransformUtils::Find(Data().Target, Data().BornName);
    if (!Bone) Bone = Data().Target;
    TransformUtils::SetParent(Transform, Bone);
    // Comes after the parenting, since the position is measured from the bone.
    if (Transform) Transform->SetLocalPosition(Data().LocalPosition);
}

}  // namespace Mirel::Framework

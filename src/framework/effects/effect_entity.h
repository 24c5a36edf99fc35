#pragma once

#include <memory>

#include "framework/effects/effect_data.h"

namespace Mirel::Framework {

/// One playing effect. When its template is missing it has no object, and never expires.
class EffectEntityBase {
public:
    virtual ~EffectEntityBase() = default;

    /// Loads the object and places it. Throws `NullError` without a record.
    virtual void Init(int instanceId, std::shared_ptr<EffectDataBase> effectData);
    /// Takes the object and starts its lifetime.
    virtual void SetEffect(const Ref<Platform::Transform>& effectTr);
    virtual void Update() {}

    void LoadFinish(const Ref<SceneObject>& go);

    /// Each does nothing without an object.
    void SetPositin(Vector3 position) const;
    void SetLocalPosition(const Ref<Platform::Transform>& target, Vector3 localPosition) const;
    void SetActive(bool active) const;
    void Destroy();

    bool IsExpired() const;

    int InstanceId = 0;
    EffectType effectType{};
    std::shared_ptr<EffectDataBase> EffectData;
    /// In real seconds since the launch. `DestroyTime` is -1 for never, and 0 until there is an object.
    float CreateTime = 0;
    float DestroyTime = 0;
    Ref<Platform::Transform> Transform;

private:
    void CalculateDestroyTime();
};

/// An effect whose record is a `Record`. Any other is a `TypeMismatchError`, thrown before anything is loaded.
template <std::derived_from<EffectDataBase> Record>
class EffectEntityOf : public EffectEntityBase {
public:
    void Init(int instanceId, std::shared_ptr<EffectDataBase> effectData) override {
        Cast(effectData);
        EffectEntityBase::Init(instanceId, std::move(effectData));
    }

    Record& Data() const { return Cast(EffectData); }

private:
    static Record& Cast(const std::shared_ptr<EffectDataBase>& data) {
        if (auto* record = dynamic_cast<Record*>(data.get())) return *record;
        throw TypeMismatchError("The effect's record is not of its type");
    }
};

class EffectEntityWorld : public EffectEntityOf<EffectWorldData> {
public:
    void SetEffect(const Ref<Platform::Transform>& effectTr) override;
};

class EffectEntityTargetLocal : public EffectEntityOf<EffectLocalData> {
public:
    void SetEffect(const Ref<Platform::Transform>& effectTr) override;
    void Update() override;
};

class EffectEntityTargetBone : public EffectEntityOf<EffectBoneData> {
public:
    void SetEffect(const Ref<Platform::Transform>& effectTr) override;

    Ref<Platform::Transform> Bone;
};

}  // namespace Mirel::Framework

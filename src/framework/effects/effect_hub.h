#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/effects/effect_entity.h"
#include "sdk/core/singleton.h"

namespace Mirel::Framework {

/// Plays visual effects and removes each when its time is up. Lifetimes are in real time, and the game calls `Update`
/// once a frame. Ids start at 1 and are never given again; an unknown one is ignored. Main thread only.
class EffectHub final : public Singleton<EffectHub> {
public:
    /// Answers the effect's id, even when its template is missing.
    int Play(std::shared_ptr<EffectDataBase> effectData) { return AddEffect(Create(std::move(effectData))); }

    /// A loaded and placed effect that no hub looks after yet. Throws `ArgumentError` for a record of no known type.
    static std::shared_ptr<EffectEntityBase> Create(std::shared_ptr<EffectDataBase> effectData);
    /// Throws `ArgumentError` when another effect has its id.
    int AddEffect(const std::shared_ptr<EffectEntityBase>& effectEntity);

    void RemoveEffect(int instanceId);
    void SetActive(int instanceId, bool active);

    void Update();
    /// Removes every effect.
    void Release();

    static int NewInstanceId();

private:
    std::map<int, std::shared_ptr<EffectEntityBase>> _effectDic;
    std::vector<int> _removeIds;
};

}  // namespace Mirel::Framework

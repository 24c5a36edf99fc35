#pragma once

#include <string>

#include "platform/engine/transform.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

enum class EffectType { WorldPosition = 1, TargetLocal, TargetBone };

/// What to play, and for how long. The kinds below say where.
struct EffectDataBase {
    virtual ~EffectDataBase() = default;

    EffectType effectType{};
    std::string effectPath;  ///< Of an object template in the downloadable content.
    /// Real seconds. Unless it is above 0, the effect lasts as long as its particle systems.
    float duration = 0;
};

struct EffectWorldData : EffectDataBase {
    EffectWorldData() { effectType = EffectType::WorldPosition; }

    Vector3 Position{0};
};

/// At a point in the target's space, without becoming its child.
struct EffectLocalData : EffectDataBase {
    EffectLocalData() { effectType = EffectType::TargetLocal; }

    Ref<Transform> Target;
    Vector3 LocalPosition{0};
    bool Follow = false;  ///< Placed again in every frame.
};

/// As a child of one of the target's bones.
struct EffectBoneData : EffectDataBase {
    EffectBoneData() { effectType = EffectType::TargetBone; }

    Ref<Transform> Target;
    std::string BornName;  ///< The bone's path. When it is empty or leads nowhere, the target itself is used.
    Vector3 LocalPosition{0};
};

}  // namespace Mirel::Framework

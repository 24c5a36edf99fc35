#pragma once

#include "sdk/sound/sound_base.h"

namespace MirelSDK {

/// An effect that comes from nowhere in particular.
class SoundAudio2D : public SoundBase {
public:
    MirelSDK::SoundType SoundType() const override { return MirelSDK::SoundType::Audio; }

protected:
    void SetSpatialBlend() override { AudioSource()->spatialBlend = 0; }
};

class SoundMusic : public SoundAudio2D {
public:
    MirelSDK::SoundType SoundType() const override { return MirelSDK::SoundType::Music; }
};

/// An effect at a point of the world.
class SoundAudio3D : public SoundBase {
public:
    MirelSDK::SoundType SoundType() const override { return MirelSDK::SoundType::Audio; }

    /// Says where the next play starts.
    void PositionProperty(Vector3 position) { _position = position; }
    /// Moves what is playing now.
    void SetPosition(Vector3 position) {
        if (AudioSource()) AudioSource()->GetTransform()->SetPosition(position);
    }

protected:
    void InitAudioSource() override {
        SetPosition(_position);
        SoundBase::InitAudioSource();
    }
    void SetSpatialBlend() override { AudioSource()->spatialBlend = 1; }

private:
    Vector3 _position{0};
};

/// An effect that goes where an object goes, and stays where that object was last.
class SoundAudio3DFollow : public SoundAudio3D {
public:
    void SetTarget(Ref<Transform> target) { _target = std::move(target); }
    void Follow() {
        if (_target) SetPosition(_target->Position());
    }

    void Update() override {
        SoundAudio3D::Update();
        Follow();
    }

private:
    Ref<Transform> _target;
};

}  // namespace MirelSDK

#pragma once

#include <string>

#include "platform/engine/component.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// Lets a clip play a sound: each time an animation changes `PlayOnce`, the sound is played. Being disabled stops the
/// last one, and at most one loops at a time.
class AudioAnimation final : public Component {
public:
    std::string audioPath;
    bool isLoop = false;
    float volume = 1;
    int PlayOnce = 0;

protected:
    void DescribeFields(Fields& fields) override;
    void OnEnable() override { _PlayOnce = PlayOnce = 0; }
    void OnFieldsChanged() override;
    void OnDisable() override { StopSound(); }

private:
    void StopSound();

    int _id = -1;
    int _PlayOnce = 0;
    bool _looping = false;
};

}  // namespace Mirel::Framework

#pragma once

#include <vector>

#include "platform/device/system_language.h"
#include "sdk/core/singleton_mono.h"

namespace Mirel::App {

/// The entry object, placed in the start-up scene. It starts the app, steps the hubs that have no frame hook of their
/// own, and passes focus, pause and quit on as core messages.
class GameRoot final : public SingletonMono<GameRoot> {
public:
    SystemLanguage primaryLanguage = SystemLanguage::Unknown;
    std::vector<SystemLanguage> languages{SystemLanguage::English};

protected:
    void DescribeFields(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Mirel::App

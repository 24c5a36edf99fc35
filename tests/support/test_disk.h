#pragma once

#include <atomic>
#include <memory>

#include "platform/base/errors.h"
#include "platform/device/preference_store.h"
#include "tests/support/test_app.h"

namespace Mirel::Testing {

/// A preference store that outlasts the app's runs, and can run out of room.
class TestDisk final : public Platform::PreferenceStore {
public:
    /// Gives the app one from its next launch on.
    static std::shared_ptr<TestDisk> InstallIn(TestApp& app) {
        auto disk = std::make_shared<TestDisk>();
        app.onLaunch.Add([disk](Platform::Engine& engine) { engine.Provide<PreferenceStore>(disk); });
        return disk;
    }

    Platform::PreferenceMap Load() override { return _values; }

    void Commit(const Platform::PreferenceMap& changes) override {
        if (full) throw Platform::IoError("The disk is full");
        for (const auto& [key, value] : changes) _values[key] = value;
        std::erase_if(_values, [](const auto& entry) { return !entry.second; });
        if (commitsLeft > 0 && --commitsLeft == 0) full = true;
    }

    std::atomic<bool> full = false;
    std::atomic<int> commitsLeft = 0;  ///< When set, the disk is full after that many more.

private:
    Platform::PreferenceMap _values;
};

}  // namespace Mirel::Testing

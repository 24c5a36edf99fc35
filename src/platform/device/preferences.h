#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/delegate.h"
#include "platform/device/preference_store.h"

namespace Mirel::Platform {

class PreferenceWriter;

/// Texts and numbers by key, kept from one run to the next. Main thread only.
///
/// Reads and writes go to memory. All changes so far reach the store together: in the background at the end of the
/// frame, or before `Flush` returns. A write that fails is reported once and tried again every second, and the values
/// stay in memory meanwhile.
///
/// The store is the one that the host provides, or else SQLite in the data folder.
class Preferences {
public:
    /// Throws `IoError` when there is a store and it cannot be read; starting empty would overwrite it.
    Preferences();
    ~Preferences();

    static Preferences& Current();

    bool HasKey(std::string_view key) const;

    /// The fallback is for a key that is absent or holds another kind of value.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);

    /// Writes all changes so far, and answers whether they are now on the disk.
    bool Flush();

    /// Runs `change` and then flushes. A flush inside it writes nothing and answers false, so that all its changes
    /// reach the disk in one commit. If it throws, what it has changed is left for the end of the frame.
    bool FlushTogether(const Action& change);

    /// Returns when the background has finished with what earlier frames gave it.
    void WaitForWriter();

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void EndFrame();
    void Submit();
    bool ReportFailure();

    PreferenceMap _values;
    PreferenceMap _changes;
    std::unique_ptr<PreferenceWriter> _writer;
    int _flushHolds = 0;
    float _submittedAt = 0;
    std::optional<std::string> _reportedFailure;
};

}  // namespace Mirel::Platform

/*
 * Answers reads from a map in memory and saves changes in the background. A setter updates the map
 * and notes the change; at the end of the frame, or in `Flush`, the notes go to the
 * `PreferenceWriter`. A count of holds keeps both from submitting while `FlushTogether` runs its
 * action.
 */
#include "platform/device/preferences.h"

#include <utility>

#include "platform/base/scope_exit.h"
#include "platform/device/preference_writer.h"
#include "platform/engine/engine.h"

namespace Mirel::Platform {

namespace {

constexpr float RetrySeconds = 1;

}  // namespace

Preferences::Preferences() {
    Engine& engine = Engine::Current();
    if (!engine.Find<PreferenceStore>()) engine.Provide<PreferenceStore>(OpenSqliteStore(engine.DataFolder()));
    auto& store = engine.Require<PreferenceStore>();
    _values = store.Load();
    _writer = std::make_unique<PreferenceWriter>(store);
    engine.EveryFrame(FramePhase::Persist, {this, &Preferences::EndFrame});
}

Preferences::~Preferences() = default;

Preferences& Preferences::Current() { return Engine::Current().State<Preferences>(); }

bool Preferences::HasKey(std::string_view key) const { return _values.contains(key); }

// Null for a missing key and also for a value of another type, so `GetFloat` on a key set by
// `SetInt` gives the fallback.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(found->second.get());
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int64_t>(key);
    // A stored 3000000000 does not fit a 32-bit `int` and gives the fallback.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
void Preferences::SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, double{value}); }

void Preferences::Set(std::string_view key, PreferenceValue value) {
    auto& held = _values[std::string(key)];
    if (held && *held == value) return;
    _changes[std::string(key)] = held = std::make_shared<const PreferenceValue>(std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _changes[std::string(key)] = nullptr;
}

bool Preferences::Flush() {
    if (_flushHolds > 0) return false;
    Submit();
    _writer->Wait();
    return !ReportFailure();
}

// The hold ends before `Flush`, and also when `change` throws. In a nested call the inner `Flush`
// still finds one hold and returns false; the outermost one submits everything.
bool Preferences::FlushTogether(const Action& change) {
    {
        ++_flushHolds;
        const ScopeExit release([this] { --_flushHolds; });
        change();
    }
    return Flush();
}

void Preferences::WaitForWriter() { _writer->Wait(); }

void Preferences::EndFrame() {
    const bool failing = ReportFailure();
    // After a failure, new changes wait for the retry too: if the attempt began at 10.0, the next
    // one comes in the first frame from 11.0 on.
    const bool due = failing ? Engine::Current().RealTime() - _submittedAt >= RetrySeconds : !_changes.empty();
    if (due && _flushHolds == 0) Submit();
}

void Preferences::Submit() {
    _submittedAt = Engine::Current().RealTime();
    // An empty map is passed on as well, since that makes the writer retry what it kept.
    _writer->Submit(std::exchange(_changes, {}));
}

bool Preferences::ReportFailure() {
    const auto failure = _writer->Failure();
    // The same failure is logged once, not at every retry; a success in between clears it.
    if (failure && failure != _reportedFailure) LogError("The preferences cannot be saved: " + *failure);
    _reportedFailure = failure;
    return failure.has_value();
}

}  // namespace Mirel::Platform

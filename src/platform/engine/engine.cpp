#include "platform/engine/engine.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <vector>

#include <fmt/core.h>

#include "platform/base/scope_exit.h"
#include "platform/engine/clock.h"
#include "platform/engine/mailbox.h"
#include "platform/engine/scene.h"

namespace Mirel::Platform {

namespace {

float InSeconds(std::chrono::nanoseconds span) {
    return static_cast<float>(std::chrono::duration<double>(span).count());
}

// Which engine is current, the live engines and how many holds each has change together under this lock.
std::mutex currentMutex;
std::condition_variable holdReleased;
std::vector<Engine*> liveEngines;  // The current one last; the others in the order in which they were current.

// The engine that this thread is ending, if any, and this thread's holds, the latest first.
thread_local Engine* endingHere = nullptr;
thread_local HeldEngine* latestHold = nullptr;

}  // namespace

struct Engine::Parts {
    EngineSetup setup;
    std::chrono::nanoseconds launchedAt{};
    std::chrono::nanoseconds lastFrameAt{};
    std::mutex logMutex;
    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    std::array<std::vector<Action>, static_cast<size_t>(FramePhase::Persist) + 1> phases;
    Scene scene{Scene::Kind::Live};
};

std::atomic<Engine*> Engine::_current = nullptr;
std::atomic<std::thread::id> Engine::_mainThread;
std::atomic<int> Engine::_endings = 0;

Engine::Engine(EngineSetup setup) : _parts(std::make_unique<Parts>()) {
    if (!setup.clock) throw ArgumentError("An engine needs a clock");
    _parts->launchedAt = _parts->lastFrameAt = setup.clock->Elapsed();
    _parts->setup = std::move(setup);
    MakeCurrent();
}

// Another thread meanwhile reaches the live engine that was current before this one, and this thread still reaches
// this one, since destructors below may ask for it. A hold that this thread took before is not waited for: it is
// emptied at the end.
Engine::~Engine() {
    Engine* const outerEnding = std::exchange(endingHere, this);
    ++_endings;
    {
        std::unique_lock lock(currentMutex);
        std::erase(liveEngines, this);
        Engine* const previous = liveEngines.empty() ? nullptr : liveEngines.back();
        if (previous) _mainThread = previous->_runsOn;
        _current = previous;
        int heldHere = 0;
        for (const HeldEngine* hold = latestHold; hold; hold = hold->_outer) heldHere += hold->_engine == this;
        holdReleased.wait(lock, [this, heldHere] { return _holds == heldHere; });
    }
    _parts->mailbox->Close();
    // What a destructor makes meanwhile goes too, while this thread still reaches this engine: freed with the members,
    // it would reach another run or none.
    do {
        _parts->scene.Abandon();
        _parts->phases = {};
        _slots.Clear();
    } while (_parts->scene.ObjectCount() > 0 ||
             std::ranges::any_of(_parts->phases, [](const auto& work) { return !work.empty(); }));
    for (HeldEngine* hold = latestHold; hold; hold = hold->_outer) {
        if (hold->_engine == this) hold->_engine = nullptr;
    }
    --_endings;
    endingHere = outerEnding;
}

void Engine::MakeCurrent() {
    const std::scoped_lock lock(currentMutex);
    _runsOn = std::this_thread::get_id();
    std::erase(liveEngines, this);
    liveEngines.push_back(this);
    _mainThread = _runsOn;
    _current = this;
}

bool Engine::IsMainThread() { return endingHere || _mainThread.load() == std::this_thread::get_id(); }

Engine* Engine::EndingHereOrCurrent() { return endingHere ? endingHere : _current.load(std::memory_order_acquire); }

void Engine::ThrowNoEngine() { throw StateError("No engine is running"); }

void Engine::Step() {
    if (_stepping) throw StateError("A frame cannot be run from inside a frame");
    _stepping = true;
    const ScopeExit done([this] { _stepping = false; });
    MakeCurrent();
    Scene& scene = _parts->scene;

    AdvanceClocks();
    for (const Action& posted : _parts->mailbox->TakeAll()) Guarded(posted);
    scene.RunFirstFrameHooks();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::InputFilter);
    scene.RunSteps(&Component::OnFrame);
    RunPhase(FramePhase::Completions);
    RunPhase(FramePhase::Animation);
    scene.RunSteps(&Component::OnLateFrame);
    scene.ResumeRoutines();
    scene.DestroyDoomed();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
    RunPhase(FramePhase::Persist);
}

void Engine::AdvanceClocks() {
    const auto now = GetClock().Elapsed();
    ++_frameCount;
    _unscaledDeltaTime = InSeconds(now - std::exchange(_parts->lastFrameAt, now));
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _time += _deltaTime;
}

void Engine::EveryFrame(FramePhase phase, Action work) {
    if (work) _parts->phases.at(static_cast<size_t>(phase)).push_back(std::move(work));
}

size_t Engine::EveryFrameCount(FramePhase phase) const { return _parts->phases.at(static_cast<size_t>(phase)).size(); }

void Engine::RunPhase(FramePhase phase) {
    auto& work = _parts->phases[static_cast<size_t>(phase)];
    for (size_t i = 0; i < work.size(); ++i) Guarded([&] { work[i].CallHeld(); });
    std::erase_if(work, [](const Action& done) { return !done.IsLive(); });
}

Scene& Engine::GetScene() { return _parts->scene; }
const std::shared_ptr<Mailbox>& Engine::MainThread() const { return _parts->mailbox; }
const Clock& Engine::GetClock() const { return *_parts->setup.clock; }
const std::string& Engine::AppFolder() const { return _parts->setup.appFolder; }
const std::string& Engine::DataFolder() const { return _parts->setup.dataFolder; }

float Engine::RealTime() const { return InSeconds(GetClock().Elapsed() - _parts->launchedAt); }

void Engine::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) throw RangeError("The time scale must be finite and not negative");
    _timeScale = scale;
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond <= 0) throw RangeError("The target frame rate must be positive");
    _targetFrameRate = framesPerSecond;
}

void Engine::NotifyFocus(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    _parts->scene.Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::NotifyPause(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    if (!paused) _parts->lastFrameAt = GetClock().Elapsed();
    _parts->scene.Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::NotifyQuit() {
    if (std::exchange(_quitNotified, true)) return;
    _parts->scene.Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

HeldEngine::HeldEngine() : _outer(std::exchange(latestHold, this)) {
    const std::scoped_lock lock(currentMutex);
    Engine* const engine = endingHere ? endingHere : Engine::_current.load(std::memory_order_relaxed);
    if (!engine) return;
    ++engine->_holds;
    _engine = engine;
}

HeldEngine::~HeldEngine() {
    HeldEngine** link = &latestHold;
    while (*link != this) link = &(*link)->_outer;
    *link = _outer;
    if (!_engine) return;
    const std::scoped_lock lock(currentMutex);
    --_engine->_holds;
    holdReleased.notify_all();
}

void LogError(std::string_view text) {
    const HeldEngine engine;
    if (!engine || !engine->_parts->setup.errorLog) return fmt::print(stderr, "{}\n", text);
    const std::scoped_lock lock(engine->_parts->logMutex);
    engine->_parts->setup.errorLog(text);
}

}  // namespace Mirel::Platform

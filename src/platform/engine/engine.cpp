#include "platform/engine/engine.h"

#include <cmath>
#include <condition_variable>
#include <mutex>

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

// Which engine is current, and how many holds each has, change together under this lock.
std::mutex currentMutex;
std::condition_variable holdReleased;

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

Engine::Engine(EngineSetup setup) : _parts(std::make_unique<Parts>()) {
    if (!setup.clock) throw ArgumentError("An engine needs a clock");
    _parts->launchedAt = _parts->lastFrameAt = setup.clock->Elapsed();
    _parts->setup = std::move(setup);
    MakeCurrent();
}

Engine::~Engine() {
    Engine* previous = nullptr;
    {
        std::unique_lock lock(currentMutex);
        _ending = true;
        _endingOn = std::this_thread::get_id();
        previous = _current.exchange(this);  // Destructors below may still ask for the current engine.
        holdReleased.wait(lock, [this] { return _holds == 0; });
    }
    _parts->mailbox->Close();
    _parts->scene.Abandon();
    _parts->phases = {};
    _slots.Clear();
    const std::scoped_lock lock(currentMutex);
    _current = previous == this ? nullptr : previous;
}

void Engine::MakeCurrent() {
    const std::scoped_lock lock(currentMutex);
    _current = this;
}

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

HeldEngine::HeldEngine() {
    const std::scoped_lock lock(currentMutex);
    Engine* const current = Engine::_current.load(std::memory_order_relaxed);
    if (!current || (current->_ending && current->_endingOn != std::this_thread::get_id())) return;
    ++current->_holds;
    _engine = current;
}

HeldEngine::~HeldEngine() {
    if (!_engine) return;
    const std::scoped_lock lock(currentMutex);
    if (--_engine->_holds == 0) holdReleased.notify_all();
}

void LogError(std::string_view text) {
    const HeldEngine engine;
    if (!engine || !engine->_parts->setup.errorLog) return fmt::print(stderr, "{}\n", text);
    const std::scoped_lock lock(engine->_parts->logMutex);
    engine->_parts->setup.errorLog(text);
}

}  // namespace Mirel::Platform

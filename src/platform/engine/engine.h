#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/base/delegate.h"
#include "platform/base/type_name.h"
#include "platform/engine/slots.h"

namespace Mirel::Platform {

class Clock;
class Mailbox;
class Scene;

/// What a host must decide before there can be an engine. Everything else it hands over with `Engine::Provide`.
struct EngineSetup {
    std::string appFolder;   ///< Read-only: the files shipped inside the app.
    std::string dataFolder;  ///< Writable, and kept between runs.
    std::shared_ptr<Clock> clock;
    Callback<std::string_view> errorLog;  ///< Called by one thread at a time. Standard error when empty.
};

/// The places in a frame where the layers above the engine do their work, in the order in which they come.
enum class FramePhase {
    Input,        ///< After the first-frame hooks.
    InputFilter,  ///< Before the frame steps.
    Completions,  ///< After the frame steps.
    Animation,    ///< Before the late steps.
    Layout,       ///< After the routines and the deferred destruction.
    Draw,
    Persist,
};

/// One run of the app. It owns the scene, the clocks and all process-wide state, so destroying it is as final as a
/// kill: no hook runs and nothing is saved.
///
/// Main thread only, except where a member says otherwise.
class Engine {
public:
    /// The new engine is the current one.
    explicit Engine(EngineSetup setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// The engine that the runtime's static calls work on: the one made current last, or on the thread that ends an
    /// engine, that one. Throws `StateError` when there is none. Main thread: another thread reaches it through a
    /// `HeldEngine`, since it may end at any moment.
    static Engine& Current() {
        Engine* engine = _endings.load(std::memory_order_relaxed) == 0 ? _current.load(std::memory_order_acquire)
                                                                       : EndingHereOrCurrent();
        if (!engine) ThrowNoEngine();
        return *engine;
    }

    /// For a process that plays several devices in turn. The calling thread becomes the main thread. When the current
    /// engine ends, the live one that was current before it is current again.
    void MakeCurrent();

    /// Whether the calling thread is the main thread of the current engine, or the thread that ends an engine. Any
    /// thread.
    static bool IsMainThread();

    /// This run's one `T`, default-constructed on first use. Singletons and static classes keep their state here. Any
    /// thread, for a `T` that any thread may make.
    template <class T>
    T& State() {
        if (T* state = _slots.Find<T>()) [[likely]]
            return *state;
        return _slots.PutFirst(std::make_shared<T>());
    }

    /// Hands over the host's implementation of an interface: the device, the network, an outside package.
    template <class T>
    void Provide(std::type_identity_t<std::shared_ptr<T>> implementation) {
        if (!implementation) throw NullError("No " + SimpleTypeName(typeid(T)) + " was given");
        _slots.Put(std::move(implementation));
    }

    /// What was provided or created as `T`, or null. Any thread that holds the engine.
    template <class T>
    T* Find() const {
        return _slots.Find<T>();
    }

    /// The same for something the caller cannot do without. Throws `StateError` when the host provides none.
    template <class T>
    T& Require() const {
        if (T* found = Find<T>()) return *found;
        throw StateError("The host provides no " + SimpleTypeName(typeid(T)));
    }

    /// Runs one frame.
    void Step();

    /// Has `work` done in that phase of every frame from now on, or until the object that it is bound to is gone. What
    /// it throws is logged.
    void EveryFrame(FramePhase phase, Action work);
    /// How much work that phase has.
    size_t EveryFrameCount(FramePhase phase) const;

    Scene& GetScene();
    const std::shared_ptr<Mailbox>& MainThread() const;
    const Clock& GetClock() const;
    const std::string& AppFolder() const;
    const std::string& DataFolder() const;

    /// The number of the frame that is running or ran last; the first is 1.
    uint64_t FrameCount() const { return _frameCount; }
    /// Scaled seconds: from the last frame to this one, and from the launch to this frame. Pauses do not count.
    float DeltaTime() const { return _deltaTime; }
    float Time() const { return static_cast<float>(_time); }
    /// Seconds from the last frame to this one, whatever the time scale.
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    /// Real seconds since the launch, read from the clock at each call.
    float RealTime() const;

    float TimeScale() const { return _timeScale; }
    /// Takes effect at the next frame. Throws `RangeError` unless `scale` is finite and not negative.
    void SetTimeScale(float scale);

    /// How many frames a second the host should run.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

    /// The host's news for the components. Only changes are passed on, and quitting only once.
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

    /// Asks the host to call `NotifyQuit` and end the run after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

private:
    friend class HeldEngine;
    friend void LogError(std::string_view text);
    struct Parts;

    [[noreturn]] static void ThrowNoEngine();
    static Engine* EndingHereOrCurrent();
    void AdvanceClocks();
    void RunPhase(FramePhase phase);

    static std::atomic<Engine*> _current;
    static std::atomic<std::thread::id> _mainThread;  // The current engine's.
    static std::atomic<int> _endings;                 // How many engines are ending, on whatever thread.

    Slots _slots;
    std::unique_ptr<Parts> _parts;
    uint64_t _frameCount = 0;
    double _time = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    int _targetFrameRate = 60;
    bool _stepping = false;
    bool _focused = true;
    bool _paused = false;
    bool _quitRequested = false;
    bool _quitNotified = false;
    // Guarded by the lock of the current engine, in the source file.
    std::thread::id _runsOn;
    int _holds = 0;
};

/// The current engine, held: while this lives the engine cannot end on another thread, since ending waits for the holds
/// of every other thread to go. It is how another thread reaches the run. Empty when no engine runs; and it turns empty
/// when the thread that holds it ends the engine itself, as when what it frees owns the last of the app.
///
/// Any thread, and it ends on the thread that made it. Hold it briefly, and never wait for the main thread meanwhile:
/// it may be waiting to end the run.
class HeldEngine {
public:
    HeldEngine();
    HeldEngine(const HeldEngine&) = delete;
    HeldEngine& operator=(const HeldEngine&) = delete;
    ~HeldEngine();

    explicit operator bool() const { return _engine != nullptr; }
    Engine* operator->() const { return _engine; }
    Engine& operator*() const { return *_engine; }

    /// The held engine's `T`, or null when it has none or nothing is held.
    template <class T>
    T* Find() const {
        return _engine ? _engine->Find<T>() : nullptr;
    }

private:
    friend class Engine;

    Engine* _engine = nullptr;
    HeldEngine* _outer;  // The hold that this thread took before this one.
};

/// Writes to the current engine's error log, or to standard error when there is no engine. Any thread.
void LogError(std::string_view text);

/// Runs `work`, and logs what it throws instead of passing it on. Answers whether it ran to its end.
template <class Work>
bool Guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        LogError(DescribeCurrentException());
        return false;
    }
}

}  // namespace Mirel::Platform

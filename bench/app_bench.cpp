// The whole app with the sample game, without drawing. The harness and the game server share the process and its main
// thread, so these figures count them too.

#include <malloc.h>

#include "bench/board.h"
#include "bench/figures.h"
#include "framework/dialogs/ui_notice_panel.h"
#include "framework/ui/ui_tips_float.h"
#include "platform/base/files.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/sound/sound_hub.h"
#include "tests/support/sample_game.h"
#include "tests/support/test_media.h"
#include "tests/support/test_pointer.h"

namespace Mirel::Bench {
namespace {

using namespace Framework;
using namespace Testing;

// "VmRSS" is what is resident now, and "VmHWM" the most since `ForgetPeakMemory`.
double ResidentMegabytes(std::string_view field) {
    const std::string status = ReadFile("/proc/self/status");
    return std::stod(status.substr(status.find(field) + field.size() + 1)) / 1024;
}

void ForgetPeakMemory() {
    malloc_trim(0);
    WriteFile("/proc/self/clear_refs", "5");
}

// The device of someone who has played before: content installed, signed in, and a large save.
struct SeasonedApp : TestApp {
    SeasonedApp() {
        StartWithBoard(5'000);
        Profile::ProfileHub::Instance().SaveToLocal(true);
        ContentFiles content = SampleContent();
        content["Assets/Module/Sound/AudioClip/Common/SFX_btn_click.mp3"] = Wav(0.1);
        PublishContent(content);
        Play();
        GetEngine().NotifyQuit();
        Kill();
    }

    void Play() {
        StartApp(*this);
        if (!RunUntil(IsInGame)) throw StateError("The game was not reached");
    }
};

void AppStartup(benchmark::State& state) {
    SeasonedApp app;
    ForgetPeakMemory();
    while (state.KeepRunning()) {
        const double start = ThreadSeconds();
        app.Play();
        const double framesLast = static_cast<double>(app.GetEngine().FrameCount()) * TestApp::FrameSeconds;
        state.counters["startup_cpu_ratio"] = (ThreadSeconds() - start) / framesLast;
    }
    state.counters["peak_memory_mb"] = ResidentMegabytes("VmHWM");
}
BENCHMARK(AppStartup)->Iterations(1);

// Now and then a save, a push or a heartbeat is due, so this is the quietest of several two-second stretches.
void AppIdle(benchmark::State& state) {
    constexpr int Frames = 120;
    SeasonedApp app;
    app.Play();
    uint64_t fewest = UINT64_MAX;
    while (state.KeepRunning()) {
        const uint64_t before = AllocationCount();
        app.StepFrames(Frames);
        fewest = std::min(fewest, AllocationCount() - before);
    }
    state.counters["idle_frame_allocations"] = static_cast<double>(fewest) / Frames;
}
BENCHMARK(AppIdle)->Iterations(10);

void AppLongSession(benchmark::State& state) {
    SeasonedApp app;
    app.Play();
    SoundHub::Instance().SetAudioOn(true);
    app.GetEngine().EveryFrame(FramePhase::Completions, [] { SoundHub::Instance().Update(); });

    const auto playForAnHour = [&] {
        for (const float end = app.GetEngine().RealTime() + 3600; app.GetEngine().RealTime() < end;) {
            Tap(app, "btn_earn");
            UITipsFloat::ShowMsg("A coin!");
            UINoticePanel::Open({.title = "Well done", .desc = "Keep going."});
            Tap(app, "btn_comfrim");
            app.RunFor(30, 0.25);
        }
        malloc_trim(0);
        return ResidentMegabytes("VmRSS");
    };
    while (state.KeepRunning()) {
        const double first = playForAnHour();
        for (int hour = 2; hour < 8; ++hour) playForAnHour();
        state.counters["memory_growth_ratio"] = playForAnHour() / first;
    }
}
BENCHMARK(AppLongSession)->Iterations(1);

}  // namespace
}  // namespace Mirel::Bench

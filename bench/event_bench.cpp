#include <functional>

#include "bench/figures.h"
#include "sdk/core/utils_event.h"
#include "tests/support/test_app.h"

namespace Mirel::Bench {
namespace {

struct EventScored : MirelSDK::IEvent {
    int64_t points = 0;
};

// The bus against the least that could do its job: a plain loop over the same listeners.
void EventSend(benchmark::State& state) {
    constexpr int Sends = 10'000;
    const Testing::TestApp app;
    std::array<int64_t, 8> totals{};
    std::vector<std::function<void(const EventScored&)>> plainListeners;
    for (int64_t& total : totals) {
        const auto listener = [&total](const EventScored& event) { total += event.points; };
        MirelSDK::UtilsEvent::Subscribe<EventScored>(listener);
        plainListeners.emplace_back(listener);
    }

    const auto overTheBus = [] {
        for (int i = 0; i < Sends; ++i) MirelSDK::UtilsEvent::Send(EventScored{.points = i});
    };
    const auto inAPlainLoop = [&] {
        for (int i = 0; i < Sends; ++i) {
            const EventScored event{.points = i};
            for (const auto& listener : plainListeners) listener(event);
        }
    };
    state.counters["event_send_ratio"] = TimeRatio(state, overTheBus, inAPlainLoop);

    const uint64_t before = AllocationCount();
    overTheBus();
    const uint64_t allocations = AllocationCount() - before;
    state.counters["event_send_allocations"] = static_cast<double>(allocations);
    benchmark::DoNotOptimize(totals);
}
BENCHMARK(EventSend);

}  // namespace
}  // namespace Mirel::Bench

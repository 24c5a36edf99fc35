#include <array>
#include <functional>

#include <boost/mp11/algorithm.hpp>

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
    // Eight types of closure, as in a game. Given only one, the compiler would inline it into the bus.
    boost::mp11::mp_for_each<boost::mp11::mp_iota_c<8>>([&]<class Index>(Index) {
        const auto listener = [&totals](const EventScored& event) { totals[Index::value] += event.points; };
        MirelSDK::UtilsEvent::Subscribe<EventScored>(listener);
        plainListeners.emplace_back(listener);
    });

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

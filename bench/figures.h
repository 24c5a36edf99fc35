#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

#include "platform/base/delegate.h"

// A benchmark publishes a figure as a counter: `state.counters["event_send_ratio"] = ...`. The program ends with one
// "name value" line for each.

namespace Mirel::Bench {

/// How many times this thread has called `operator new`.
uint64_t AllocationCount();

/// The processor time that this thread has used.
double ThreadSeconds();

/// The processor time of `subject` over that of `baseline`, as the median over the benchmark's iterations. The two
/// take turns, so that whatever else the machine does slows both alike. Each should last at least some microseconds.
double TimeRatio(benchmark::State& state, const Platform::Action& subject, const Platform::Action& baseline);

}  // namespace Mirel::Bench

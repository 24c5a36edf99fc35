/*
 * Supplies the measurements for the benchmarks: a replaced global `new` that counts per thread, a
 * reading of the thread's processor clock, and a ratio of two timed actions. Work handed to other
 * threads shows in neither the count nor the time.
 */
#include "bench/figures.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

namespace {

thread_local uint64_t allocations = 0;

}  // namespace

void* operator new(size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would pass for running out of memory here, so an empty
    // request asks for one byte.
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

// Not inlined, or the compiler sees `free` paired with `new` and warns.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }

namespace Mirel::Bench {

uint64_t AllocationCount() { return allocations; }

double ThreadSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

double TimeRatio(benchmark::State& state, const Platform::Action& subject, const Platform::Action& baseline) {
    const auto secondsOf = [](const Platform::Action& work) {
        const double start = ThreadSeconds();
        work();
        return ThreadSeconds() - start;
    };
    std::vector<double> ratios;
    while (state.KeepRunning()) {
        const double subjectSeconds = secondsOf(subject);
        ratios.push_back(subjectSeconds / secondsOf(baseline));
    }
    // Seven ratios give index 3, and ten give index 5, the upper of the middle two. `nth_element`
    // sorts only as far as that position needs.
    const auto median = ratios.begin() + std::ssize(ratios) / 2;
    std::ranges::nth_element(ratios, median);
    return *median;
}

}  // namespace Mirel::Bench

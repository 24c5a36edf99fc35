/*
 * Runs whole stories from seeds and turns a broken promise into a test failure that carries the
 * diary and the command to replay it. A short suite uses fixed seeds, and a long one counts
 * upwards from a seed until its time is up.
 */
#include <chrono>
#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "tests/soak/story.h"

namespace Mirel::Soak {
namespace {

void Tell(uint64_t seed) {
    const bool withLog = std::getenv("SOAK_LOG") != nullptr;
    // Stands outside the `try`, so that the handler can still read its diary.
    Story story(seed, withLog);
    try {
        story.Run();
        if (withLog) std::cout << story.Diary();
    } catch (const std::exception& error) {
        ADD_FAILURE() << story.Diary() << "Seed " << seed << " fails: " << error.what()
                      << "\nReplay it with: make soak SOAK_SEED=" << seed
                      << " SOAK_MINUTES=0 (add SOAK_LOG=1 for the debug logs)";
    }
}

// An unset variable and one that does not parse both give the fallback, whose type decides how the
// text is read.
template <class Number>
Number Setting(const char* name, Number fallback) {
    const char* text = std::getenv(name);
    return text ? Platform::ParseNumber<Number>(text).value_or(fallback) : fallback;
}

struct SoakTest : testing::TestWithParam<uint64_t> {};

TEST_P(SoakTest, TheAppKeepsItsPromises) { Tell(GetParam()); }

// The end is exclusive: seeds 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, testing::Range<uint64_t>(1, 6), testing::PrintToStringParamName());

// What `make soak` runs: one seed after another from SOAK_SEED on, at least one, until SOAK_MINUTES have passed.
TEST(LongSoakTest, RunsOn) {
    using namespace std::chrono;
    // Minutes are a double here, so 0.5 means 30 seconds.
    const auto end = steady_clock::now() + duration<double, minutes::period>(Setting("SOAK_MINUTES", 10.0));
    uint64_t seed = Setting<uint64_t>("SOAK_SEED", std::random_device()());
    do {
        std::cout << "Seed " << seed << '\n' << std::flush;  // First, in case it crashes.
        Tell(seed++);
    } while (steady_clock::now() < end);
}

}  // namespace
}  // namespace Mirel::Soak

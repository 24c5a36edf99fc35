#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <span>
#include <string>

#include "platform/base/delegate.h"
#include "platform/base/text.h"

namespace Mirel::Testing {

/// Damages well-formed input. A seed always does the same damage, on every machine.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : _random(seed) {}

    /// `limit` must not be 0.
    size_t Below(size_t limit) { return _random() % limit; }
    bool OneIn(size_t chances) { return Below(chances) == 0; }
    /// `choices` must not be empty.
    auto& Pick(auto& choices) { return *std::next(std::begin(choices), Below(std::size(choices))); }

    /// Flips, overwrites, drops, repeats or cuts off a few bytes.
    Platform::Bytes MutateBytes(Platform::Bytes bytes);

    /// Mostly keeps the syntax, so that what reads the values is reached: they become extreme, change kind, vanish,
    /// double, or are crossed with what has the same name elsewhere in the document or in its `relatives`.
    std::string MutateJson(std::string_view document, std::span<const std::string> relatives = {});

private:
    std::mt19937_64 _random;
};

/// Calls `round` with a mutator for each seed from 1 to `rounds`, until the test has failed. Every seed is printed
/// before it is used, so the last one on the screen is the one that failed, crashed or hangs.
///
/// In the environment, MIREL_MUTATION_FACTOR multiplies the rounds and MIREL_MUTATION_SEED sets the first seed.
void ForEachSeed(uint64_t rounds, const Platform::Callback<Mutator&>& round);

}  // namespace Mirel::Testing

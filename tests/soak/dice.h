#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace Mirel::Soak {

/// All the chance in a story. A seed gives the same throws with any compiler and library.
class Dice {
public:
    explicit Dice(uint64_t seed) : _random(seed) {}

    int Below(int limit) { return static_cast<int>(_random() % static_cast<uint64_t>(limit)); }
    bool OneIn(int cases) { return Below(cases) == 0; }

    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Below(static_cast<int>(choices.size()))];
    }

private:
    std::mt19937_64 _random;
};

}  // namespace Mirel::Soak

#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace Mirel::Platform {

/// The one way from a float to an integer: towards zero, clamped to what `Int` holds, and 0 for NaN. Round first for
/// another rule; `std::nearbyint` sends ties to the even neighbour.
template <std::integral Int>
constexpr Int ToInteger(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value > static_cast<double>(Limits::min())) return static_cast<Int>(value);
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : Int{0};
}

/// `a + b` and `a - b`, except that a signed integer stops at its limits.
template <class T>
constexpr T AddClamped(const T& a, const T& b) {
    if constexpr (std::signed_integral<T>) {
        using Limits = std::numeric_limits<T>;
        if (b > 0 && a > Limits::max() - b) return Limits::max();
        if (b < 0 && a < Limits::min() - b) return Limits::min();
    }
    return a + b;
}

template <class T>
constexpr T SubtractClamped(const T& a, const T& b) {
    if constexpr (std::signed_integral<T>) {
        using Limits = std::numeric_limits<T>;
        if (b < 0 && a > Limits::max() + b) return Limits::max();
        if (b > 0 && a < Limits::min() + b) return Limits::min();
    }
    return a - b;
}

/// `dividend / divisor`, or `fallback` when that is not a finite number. For dividing by a size or a frame time.
inline float DivideOr(float dividend, float divisor, float fallback = 0) {
    if (divisor == 0) return fallback;
    const float quotient = dividend / divisor;
    return std::isfinite(quotient) ? quotient : fallback;
}

}  // namespace Mirel::Platform

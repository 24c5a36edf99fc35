#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace MirelSDK {

/// The short text in which a player id is shown and reported. A base outside 2 to 64 throws `ArgumentError`.
class UtilsPlayerId {
public:
    static constexpr std::string_view Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-=";

    static std::string DecimalToBased(uint64_t number, uint64_t baseDigits = 64);

    /// The arithmetic wraps, and a character that is no digit counts as -1.
    static uint64_t BasedToDecimal(std::string_view basedString, uint64_t baseDigits = 64);

    /// `x` to the power of `n`, wrapping.
    static uint64_t Pow(uint64_t x, int n);

    /// Logs a few conversions there and back.
    static void Test();
};

}  // namespace MirelSDK

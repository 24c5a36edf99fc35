/*
 * Converts player ids to and from positional text whose digits are indices into Characters; both
 * directions check the base first.
 */
#include "sdk/codec/utils_player_id.h"

#include <limits>

#include "sdk/core/utils_log.h"

namespace MirelSDK {

namespace {

void CheckBase(uint64_t base) {
    if (base < 2 || base > UtilsPlayerId::Characters.size()) throw ArgumentError("The base must lie between 2 and 64");
}

}  // namespace

std::string UtilsPlayerId::DecimalToBased(uint64_t number, uint64_t baseDigits) {
    CheckBase(baseDigits);
    std::string text;
    // The body runs at least once, so 0 gives "0" and not an empty text.
    do {
        // Remainders arrive lowest digit first, so each goes in front: 64 in base 64 yields 0,
        // then 1, giving "10".
        text.insert(text.begin(), Characters[number % baseDigits]);
        number /= baseDigits;
    } while (number > 0);
    return text;
}

uint64_t UtilsPlayerId::BasedToDecimal(std::string_view basedString, uint64_t baseDigits) {
    CheckBase(baseDigits);
    uint64_t number = 0;
    // Reading "10" back gives 1 * 64 + 0 = 64.
    for (const char digit : basedString) number = number * baseDigits + Characters.find(digit);
    return number;
}

uint64_t UtilsPlayerId::Pow(uint64_t x, int n) {
    uint64_t power = 1;
    for (; n > 0; --n) power *= x;
    return power;
}

void UtilsPlayerId::Test() {
    for (const uint64_t id :
         {uint64_t{0}, uint64_t{63}, uint64_t{64}, Pow(10, 12), std::numeric_limits<uint64_t>::max()}) {
        const std::string text = DecimalToBased(id);
        UtilsLog::L("test play id:{0} -> {1} -> {2}", id, text, BasedToDecimal(text));
    }
}

}  // namespace MirelSDK

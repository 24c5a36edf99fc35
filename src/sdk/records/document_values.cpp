/*
 * Reads real numbers from the document, where a text may stand for NaN or an infinity; the float
 * overload reads a double first and then narrows it.
 */
#include "sdk/records/document_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MirelSDK::Profile {

void ReadReal(const JsonNode& node, double& into) {
    using Limits = std::numeric_limits<double>;
    if (!node.IsText()) return FromJson(node, into);
    const auto name = node.As<std::string>();
    if (name == "NaN") {
        into = Limits::quiet_NaN();
    } else if (name == "Infinity") {
        into = Limits::infinity();
    } else if (name == "-Infinity") {
        into = -Limits::infinity();
    } else {
        node.Fail("expected a number");
    }
}

void ReadReal(const JsonNode& node, float& into) {
    // The shortest form of the largest float lies a little above it, and must still read back.
    constexpr double Largest = std::numeric_limits<float>::max();
    // Halfway between the largest float, 0x1.fffffep127, and 2^128; from here on, rounding to
    // nearest gives infinity.
    constexpr double RoundsToInfinity = 0x1.ffffffp127;
    double wide = 0;
    ReadReal(node, wide);
    // NaN and the infinities skip the range check and narrow unchanged.
    if (std::isfinite(wide)) {
        if (std::abs(wide) >= RoundsToInfinity) node.Fail("the number is out of range");
        wide = std::clamp(wide, -Largest, Largest);
    }
    into = static_cast<float>(wide);
}

}  // namespace MirelSDK::Profile

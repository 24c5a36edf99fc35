/*
 * Expands a pattern in one pass from left to right. Inserted arguments are not scanned again, so
 * braces inside them stay as they are.
 */
#include "platform/base/format.h"

namespace Mirel::Platform {

std::string FormatTexts(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            // Drops one brace of the pair and lets the code below copy the other: with "a" as
            // argument, "{{{0}}}" becomes "{a}".
            pattern.remove_prefix(1);
        } else if (pattern.front() == '{') {
            const size_t close = pattern.find_first_not_of("0123456789", 1);
            const bool closed = close != std::string_view::npos && pattern[close] == '}';
            const auto index = closed ? ParseNumber<size_t>(pattern.substr(1, close - 1)) : std::nullopt;
            if (index && *index < arguments.size()) {
                result += arguments[*index];
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // An unmatched "{5}" also ends here: its brace is copied, and the rest follows as plain
        // text.
        result += pattern.front();
        pattern.remove_prefix(1);
    }
    return result;
}

}  // namespace Mirel::Platform

#pragma once

#include <cstdint>
#include <string_view>

namespace Mirel::Platform {

/// Takes the first character off UTF-8 text that is not empty. A byte that starts none is taken alone, as U+FFFD.
constexpr char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following) return U'\uFFFD';
    char32_t codePoint = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return U'\uFFFD';
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);
    return codePoint;
}

}  // namespace Mirel::Platform

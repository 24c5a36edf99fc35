#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Mirel::Platform {

/// U+FFFD, which stands for what could not be read.
inline constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

/// How UTF-8 text that is not empty begins: with a well-formed character of `length` bytes, or else with `length`
/// bytes that are none. Those are the start of a character as far as it is well formed, or one stray byte: the piece
/// that the Unicode standard replaces by one U+FFFD.
struct Utf8Piece {
    size_t length;
    bool wellFormed;
};
Utf8Piece LeadingPiece(std::string_view text);

/// Bytes read as UTF-8, every ill-formed piece replaced by U+FFFD.
std::string ToValidUtf8(std::string_view bytes);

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

/*
 * Repairs text by cutting it into pieces, each a well-formed character or an ill-formed run,
 * copying the former and replacing the latter. A piece has at least one byte, so the loop gets
 * shorter text each time and ends.
 */
#include "platform/base/utf8.h"

namespace Mirel::Platform {

Utf8Piece LeadingPiece(std::string_view text) {
    const auto lead = static_cast<uint8_t>(text.front());
    if (lead < 0x80) return {1, true};

    // The second byte's range also rules out overlong forms, surrogates and what lies beyond U+10FFFF.
    size_t length = 4;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {1, false};
    }
    for (size_t index = 1; index < length; ++index) {
        if (index == text.size()) return {index, false};
        const auto byte = static_cast<uint8_t>(text[index]);
        // The offending byte is left for the next piece, as it may start a character: E2 82 41
        // gives U+FFFD and then "A".
        if (byte < low || byte > high) return {index, false};
        // The narrowed range holds for the second byte only.
        low = 0x80;
        high = 0xBF;
    }
    return {length, true};
}

std::string ToValidUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const Utf8Piece piece = LeadingPiece(bytes);
        text.append(piece.wellFormed ? bytes.substr(0, piece.length) : ReplacementCharacter);
        bytes.remove_prefix(piece.length);
    }
    return text;
}

}  // namespace Mirel::Platform

/*
 * Turns texts and real numbers into JSON, appending to the writer's single buffer. Keys and texts
 * share `Quote`, which sends bytes it can't copy to `Escape`. `Finish` removes the last comma and
 * the unused tail, then moves the buffer out, so it comes last.
 */
#include "sdk/records/document_writer.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/base/utf8.h"
#include "sdk/core/prelude.h"

namespace MirelSDK::Profile {

namespace {

bool IsPlain(unsigned char byte) { return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\'; }

// The length of the multi-byte character that `text` starts with, or 0 when it is malformed.
size_t SequenceLength(std::string_view text) {
    const Utf8Piece piece = LeadingPiece(text);
    return piece.wellFormed && piece.length > 1 ? piece.length : 0;
}

}  // namespace

void DocumentWriter::Key(std::string_view key) {
    Quote(key);
    Append(":");
}

void DocumentWriter::Text(std::string_view text) {
    Quote(text);
    Append(",");
}

void DocumentWriter::Real(std::floating_point auto value) {
    if (std::isnan(value)) return Text("NaN");
    if (std::isinf(value)) return Text(value > 0 ? "Infinity" : "-Infinity");
    Digits(value);
}

void DocumentWriter::Number(float value) { Real(value); }
void DocumentWriter::Number(double value) { Real(value); }

std::string DocumentWriter::Finish() && {
    DropComma();
    _buffer.resize(_size);
    return std::move(_buffer);
}

// Copies a whole run of plain bytes at once, else one multi-byte character, else escapes a single
// byte. A stray 0xFF has length 0 but still advances by one, so the loop ends.
void DocumentWriter::Quote(std::string_view text) {
    Append("\"");
    while (!text.empty()) {
        size_t length = static_cast<size_t>(std::ranges::find_if_not(text, IsPlain) - text.begin());
        if (length == 0) length = SequenceLength(text);
        if (length > 0) {
            Append(text.substr(0, length));
        } else {
            Escape(text[0]);
        }
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    Append("\"");
}

void DocumentWriter::Escape(char character) {
    constexpr std::string_view Special = "\"\\\b\f\n\r\t";
    constexpr std::string_view Letters = "\"\\bfnrt";
    const auto byte = static_cast<unsigned char>(character);
    // The two strings match by index: a newline is at 4, where `Letters` has n.
    if (const size_t index = Special.find(character); index != std::string_view::npos) {
        Append("\\");
        Append(Letters.substr(index, 1));
    } else if (byte < 0x20) {
        Append(fmt::format("\\u{:04x}", byte));
    } else {
        Append(ReplacementCharacter);
    }
}

// Doubling keeps repeated appends cheap: a size of 10 and a count of 5 give 30 bytes.
void DocumentWriter::Grow(size_t count) { _buffer.resize(2 * (_size + count)); }

}  // namespace MirelSDK::Profile

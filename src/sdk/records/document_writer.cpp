#include "sdk/records/document_writer.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace MirelSDK::Profile {

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

bool IsPlain(unsigned char byte) { return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\'; }

// The length of the multi-byte character that `text` starts with, or 0 when it is malformed.
size_t SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0xC2 || lead > 0xF4) return 0;
    size_t length = 2;
    if (lead >= 0xE0) length = lead >= 0xF0 ? 4 : 3;
    if (text.size() < length) return 0;

    char32_t code = lead & (0x7FU >> length);
    for (const char next : text.substr(1, length - 1)) {
        const auto byte = static_cast<unsigned char>(next);
        if ((byte & 0xC0U) != 0x80) return 0;
        code = code << 6U | (byte & 0x3FU);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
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
    if (const size_t index = Special.find(character); index != std::string_view::npos) {
        Append("\\");
        Append(Letters.substr(index, 1));
    } else if (byte < 0x20) {
        Append(fmt::format("\\u{:04x}", byte));
    } else {
        Append(ReplacementCharacter);
    }
}

void DocumentWriter::Grow(size_t count) { _buffer.resize(2 * (_size + count)); }

}  // namespace MirelSDK::Profile

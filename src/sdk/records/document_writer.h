#pragma once

#include <charconv>
#include <concepts>
#include <cstring>
#include <string>
#include <string_view>

namespace MirelSDK::Profile {

/// Whether a member without a value is left out, as on the device, or written as null, as for the server.
enum class Nulls { Omit, Write };

/// Writes compact JSON straight into one buffer. Whatever values it is given, the result is valid JSON in valid UTF-8.
///
/// Every value is followed by a comma, which the closing bracket overwrites; that saves tracking who comes first.
class DocumentWriter {
public:
    explicit DocumentWriter(Nulls nulls, size_t expectedSize = 0) : _nulls(nulls), _buffer(expectedSize, '\0') {}

    bool OmitsNulls() const { return _nulls == Nulls::Omit; }

    void BeginObject() { Append("{"); }
    void EndObject() { Close("},"); }
    void BeginArray() { Append("["); }
    void EndArray() { Close("],"); }

    /// A member's name that needs no escaping.
    void FieldName(std::string_view name) {
        char* const out = Extend(name.size() + 3);
        out[0] = '"';
        std::memcpy(out + 1, name.data(), name.size());
        out[name.size() + 1] = '"';
        out[name.size() + 2] = ':';
    }

    /// A member's name that may be anything.
    void Key(std::string_view key);

    void Null() { Append("null,"); }
    void Flag(bool value) { Append(value ? "true," : "false,"); }

    /// Bytes that are not UTF-8 become U+FFFD.
    void Text(std::string_view text);

    /// The shortest form that reads back the same, or one of the texts "NaN", "Infinity" and "-Infinity".
    void Number(float value);
    void Number(double value);
    void Number(std::integral auto value) { Digits(value); }

    /// The document, once its outermost value is complete.
    std::string Finish() &&;

private:
    static constexpr size_t LongestNumber = 32;

    char* Extend(size_t count) {
        if (_buffer.size() - _size < count) [[unlikely]]
            Grow(count);
        char* const start = _buffer.data() + _size;
        _size += count;
        return start;
    }

    void Append(std::string_view text) { text.copy(Extend(text.size()), text.size()); }

    void Close(std::string_view bracket) {
        DropComma();
        Append(bracket);
    }

    void DropComma() {
        if (_size > 0 && _buffer[_size - 1] == ',') --_size;
    }

    void Digits(auto value) {
        char* const start = Extend(LongestNumber + 1);
        char* const end = std::to_chars(start, start + LongestNumber, value).ptr;
        *end = ',';
        _size = static_cast<size_t>(end + 1 - _buffer.data());
    }

    void Real(std::floating_point auto value);
    void Quote(std::string_view text);
    void Escape(char character);
    void Grow(size_t count);

    Nulls _nulls;
    std::string _buffer;
    size_t _size = 0;
};

}  // namespace MirelSDK::Profile

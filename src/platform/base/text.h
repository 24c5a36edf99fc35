#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mirel::Platform {

/// Raw bytes. They share their type with text, as they do in protobuf, so that neither is copied to become the other.
using Bytes = std::string;
using ByteView = std::string_view;

/// The pieces of `text` between separators, empty ones included: there is always at least one. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// `text` with every occurrence of `from`, which is not empty, replaced.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// `text` without the white space around it. It points into `text`.
std::string_view Trim(std::string_view text);

/// `text` without the mark that some editors put before UTF-8. It points into `text`.
std::string_view WithoutByteOrderMark(std::string_view text);

/// `text` with its ASCII letters in lower case.
std::string ToLower(std::string_view text);

/// The number that is the whole of `text`, or none when it is no number or does not fit a `T`.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

}  // namespace Mirel::Platform

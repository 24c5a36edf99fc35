/*
 * Small text helpers that keep no state. Splitting, trimming and removing the mark only narrow the
 * view they are given, so their results live no longer than its text; replacing and lowering build
 * new strings.
 */
#include "platform/base/text.h"

#include "platform/base/errors.h"

namespace Mirel::Platform {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

// Matches are taken from the left, and what has been put in is not searched again: replacing "aa"
// by "b" in "aaa" gives "ba".
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty text would be found at 0 each time and take nothing off, so the loop would never
    // end.
    if (from.empty()) throw ArgumentError("The text to replace is empty");
    std::string result;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blank = " \t\r\n";
    const size_t first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.substr(text.starts_with(Mark) ? Mark.size() : 0);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

}  // namespace Mirel::Platform

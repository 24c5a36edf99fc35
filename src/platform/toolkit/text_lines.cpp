/*
 * Cuts a text into lines that fit a width, one paragraph at a time. Each paragraph takes its
 * direction from its first deciding letter, then gives up line after line from its front until
 * nothing is left. Widths come from the measurer and possible cuts from the character classes,
 * which look at code points while offsets and lengths count bytes.
 */
#include "platform/toolkit/text_lines.h"

#include "platform/base/text.h"
#include "platform/base/utf8.h"

namespace Mirel::Platform {

namespace {

constexpr std::u32string_view NeverFirst = U"、。，．！？：；）」』】》〉”’…ー々ゃゅょっャュョッ,.!?:;)%";
constexpr std::u32string_view NeverLast = U"（「『【《〈“‘(";

bool Within(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool IsWrittenWithoutSpaces(char32_t c) {
    return Within(c, 0x2E80, 0x9FFF) || Within(c, 0xF900, 0xFAFF) || Within(c, 0xFF00, 0xFFEF) ||
           Within(c, 0x20000, 0x3FFFF);
}

// Accents, Thai vowel and tone marks, Arabic vowel marks and joiners, which belong to the letter before them.
bool IsMark(char32_t c) {
    return Within(c, 0x300, 0x36F) || c == 0xE31 || Within(c, 0xE33, 0xE3A) || Within(c, 0xE47, 0xE4E) ||
           Within(c, 0x64B, 0x65F) || Within(c, 0x200C, 0x200D);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // Tested first, so a space or zero width space allows a break even before a character of
    // `NeverFirst`.
    if (before == ' ' || before == U'\u200B') return true;
    if (NeverLast.find(before) != NeverLast.npos || NeverFirst.find(after) != NeverFirst.npos) return false;
    return IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

// The first letter decides.
bool IsRightToLeft(std::string_view paragraph) {
    while (!paragraph.empty()) {
        const char32_t c = TakeCodePoint(paragraph);
        if (Within(c, 0x590, 0x8FF) || Within(c, 0xFB1D, 0xFDFF) || Within(c, 0xFE70, 0xFEFC)) return true;
        // Setting bit 0x20 folds 'A' (0x41) onto 'a' (0x61). Digits and ASCII punctuation decide
        // nothing, so the search goes on past them.
        if (Within(c | 0x20, 'a', 'z') || (c >= 0xC0 && !Within(c, 0x2000, 0x2BFF))) return false;
    }
    return false;
}

std::string_view WithoutTrailingSpaces(std::string_view text) {
    // When there are only spaces, the search gives `npos`, and `npos` + 1 wraps to 0, which leaves
    // an empty line.
    return text.substr(0, text.find_last_not_of(" \r") + 1);
}

// How many bytes of `text` go on its first line: at least one character, and the spaces after the last.
template <class Fits>
size_t FirstLineLength(std::string_view text, const Fits& fits) {
    if (fits(text)) return text.size();
    size_t lastBreak = 0, lastLetter = 0;
    char32_t before = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t start = text.size() - rest.size();
        const char32_t c = TakeCodePoint(rest);
        if (c != ' ' && !IsMark(c)) {
            lastLetter = start;
            if (MayBreakBetween(before, c)) lastBreak = start;
            if (start > 0 && !fits(text.substr(0, text.size() - rest.size()))) break;
        }
        before = c;
    }
    // With room for "ab c", the text "ab cd" stops at 'd' with `lastBreak` at 3, so "cd" is left
    // over. "abcd" with room for "abc" has no break and is cut at `lastLetter`, also 3. A lone
    // character that is too wide is taken whole, so the caller's loop moves on.
    return lastBreak > 0 ? lastBreak : lastLetter > 0 ? lastLetter : text.size();
}

}  // namespace

std::vector<TextLine> BreakIntoLines(std::string_view text, const TextStyle& style, float maxWidth,
                                     TextMeasurer& measurer) {
    std::vector<TextLine> lines;
    if (text.empty()) return lines;
    const auto fits = [&](std::string_view line) {
        return measurer.Width(WithoutTrailingSpaces(line), style) <= maxWidth;
    };
    for (std::string_view paragraph : Split(text, '\n')) {
        const bool rightToLeft = IsRightToLeft(paragraph);
        // Runs once for an empty paragraph too, so a blank line keeps its place.
        do {
            const size_t length = FirstLineLength(paragraph, fits);
            const std::string_view line = WithoutTrailingSpaces(paragraph.substr(0, length));
            lines.push_back({std::string(line), style, measurer.Width(line, style), rightToLeft});
            paragraph.remove_prefix(length);
        } while (!paragraph.empty());
    }
    return lines;
}

}  // namespace Mirel::Platform

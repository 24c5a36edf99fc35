#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/text_measurer.h"

namespace Mirel::Platform {

/// One measured line of a text, in reading order.
struct TextLine {
    std::string text;
    TextStyle style;
    float width = 0;
    bool rightToLeft = false;  ///< The direction of its paragraph.
};

/// Breaks a text at its line feeds and wherever a line would grow wider than `maxWidth`: at spaces, between Chinese or
/// Japanese characters, and inside a word only when that alone is too wide. The empty text has no lines.
std::vector<TextLine> BreakIntoLines(std::string_view text, const TextStyle& style, float maxWidth,
                                     TextMeasurer& measurer);

}  // namespace Mirel::Platform

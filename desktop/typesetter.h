#pragma once

#include <string>
#include <vector>

#include "desktop/bitmap.h"
#include "desktop/font_library.h"
#include "platform/toolkit/text_lines.h"

namespace Mirel::Desktop {

/// Measures and draws lines of text in any mix of scripts and directions.
class Typesetter final : public TextMeasurer {
public:
    /// A stretch of a line with one face, script and direction, which is shaped as a whole.
    struct Run {
        std::string text;
        TTF_Font* face = nullptr;
        const char* script = nullptr;
        int level = 0;  ///< Odd for right to left.
    };

    /// A line as opacities, with room around its box for outlines and tall letters.
    struct Lettering {
        Bitmap bitmap;
        Rect box;
    };

    float Width(std::string_view line, const TextStyle& style) override;

    /// The runs of a line as they stand from left to right.
    std::vector<Run> Arrange(std::string_view line, const TextStyle& style, bool rightToLeft);

    /// The letters, `pixels` to the font size; or, with an `outline` in pixels, the stroke around them.
    Lettering Render(const TextLine& line, int pixels, int outline);

private:
    FontLibrary _fonts;
};

}  // namespace Mirel::Desktop

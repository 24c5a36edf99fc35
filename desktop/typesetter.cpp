/*
 * Measures lines of text and renders them into bitmaps of opacities. `Arrange` cuts a line into
 * runs that share a font, a script and a direction, and puts them in the order in which they
 * appear from left to right. Measuring and rendering both walk these runs. The font faces are
 * shared and carry their settings with them, so every use has to set them first.
 */
#include "desktop/typesetter.h"

#include <algorithm>

#include <fribidi.h>

#include "platform/base/numbers.h"
#include "platform/base/utf8.h"
#include "platform/toolkit/text.h"

namespace Mirel::Desktop {

namespace {

using Run = Typesetter::Run;

// Widths are measured at this one size and scaled, so that they grow evenly with the font size:
// 256 pixels here make 64 at size 32.
constexpr int MeasuringPixels = 128;
// How far the baseline lies below the middle of a line, in font sizes. It centres capitals and Chinese characters.
constexpr float BaselineDrop = 0.37f;

// The scripts whose letters join or stack, and so must be named to the shaper.
const char* ScriptOf(char32_t letter) {
    static constexpr struct {
        char32_t first, last;
        const char* tag;
    } Scripts[] = {{0x590, 0x5FF, "Hebr"},
                   {0x600, 0x77F, "Arab"},
                   {0xE00, 0xE7F, "Thai"},
                   {0xFB50, 0xFDFF, "Arab"},
                   {0xFE70, 0xFEFC, "Arab"}};
    for (const auto& script : Scripts) {
        if (letter >= script.first && letter <= script.last) return script.tag;
    }
    return "Latn";
}

// Reverses each stretch at or above a level, from the deepest level down, as the bidirectional algorithm asks.
void PutInVisualOrder(std::vector<Run>& runs) {
    // There must be at least one run, as the maximum of nothing is undefined; `Arrange` returns
    // early for an empty line. Runs A b C d with levels 0 1 2 1 become A d C b: level 2 turns C
    // alone, then level 1 turns the last three.
    for (int level = std::ranges::max(runs, {}, &Run::level).level; level > 0; --level) {
        const auto isInside = [level](const Run& run) { return run.level >= level; };
        for (auto end = runs.begin(); end != runs.end();) {
            const auto start = std::find_if(end, runs.end(), isInside);
            end = std::find_if_not(start, runs.end(), isInside);
            std::reverse(start, end);
        }
    }
}

void Prepare(const Run& run, int pixels, int outline) {
    TTF_SetFontSize(run.face, pixels);
    TTF_SetFontOutline(run.face, outline);
    TTF_SetFontScriptName(run.face, run.script);
    // Odd levels run from right to left. The text of a run stays in reading order, and the shaper
    // lays out its letters.
    TTF_SetFontDirection(run.face, run.level % 2 == 1 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

int WidthOf(const Run& run, int pixels) {
    Prepare(run, pixels, 0);
    int width = 0;
    TTF_SizeUTF8(run.face, run.text.c_str(), &width, nullptr);
    return width;
}

int WidthOf(const std::vector<Run>& runs, int pixels) {
    int width = 0;
    for (const Run& run : runs) width += WidthOf(run, pixels);
    return width;
}

void Stamp(const SDL_Surface& letters, int left, int top, Bitmap& onto) {
    // The bounds keep both surfaces in range: with `top` = -3 the first three rows are skipped.
    for (int y = std::max(-top, 0); y < std::min(letters.h, onto.height - top); ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(letters.pixels) + static_cast<ptrdiff_t>(y) * letters.pitch;
        for (int x = std::max(-left, 0); x < std::min(letters.w, onto.width - left); ++x) {
            uint8_t& opacity = *onto.At(left + x, top + y);
            // The stronger opacity wins where neighbouring letters overlap, so that the edge of
            // one does not erase the other.
            opacity = std::max(opacity, row[x]);
        }
    }
}

}  // namespace

float Typesetter::Width(std::string_view line, const TextStyle& style) {
    return static_cast<float>(WidthOf(Arrange(line, style, false), MeasuringPixels)) * style.size / MeasuringPixels;
}

std::vector<Run> Typesetter::Arrange(std::string_view line, const TextStyle& style, bool rightToLeft) {
    std::vector<FriBidiChar> letters;
    // One entry for each code point, not each byte. The loop further down decodes `line` in the
    // same way, which keeps `letters[i]` and the text in step.
    for (std::string_view rest = line; !rest.empty();) letters.push_back(TakeCodePoint(rest));
    std::vector<FriBidiLevel> levels(letters.size());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    const auto count = static_cast<FriBidiStrIndex>(letters.size());
    // Only the levels are wanted from the library; the reordering is done on whole runs at the
    // end. A line that is empty or cannot be analysed has no runs.
    if (count == 0 || !fribidi_log2vis(letters.data(), count, &direction, nullptr, nullptr, nullptr, levels.data()))
        return {};

    std::vector<Run> runs;
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t letter = letters[i];
        const bool sameLevel = !runs.empty() && runs.back().level == levels[i];
        // Spaces, marks and joiners stay with their neighbour, so that they do not cut its shaping short.
        const FriBidiCharType type = fribidi_get_bidi_type(letter);
        const bool isFiller = type == FRIBIDI_TYPE_WS || type == FRIBIDI_TYPE_NSM || type == FRIBIDI_TYPE_BN;
        // A filler joins the run before it only at the same level and if that run's font has the
        // glyph. Otherwise it is treated like any letter.
        if (!sameLevel || !isFiller || !TTF_GlyphIsProvided32(runs.back().face, letter)) {
            Run next{"", _fonts.FaceFor(letter, style), ScriptOf(letter), levels[i]};
            const bool goesOn =
                sameLevel && runs.back().face == next.face && std::string_view(runs.back().script) == next.script;
            // A change of level, font or script starts a new run, because each run is shaped with
            // one setting of each.
            if (!goesOn) runs.push_back(std::move(next));
        }
        const std::string_view rest = line;
        TakeCodePoint(line);
        // Appends the very bytes that the code point took up in the line, so nothing is encoded
        // anew.
        runs.back().text += rest.substr(0, rest.size() - line.size());
    }
    PutInVisualOrder(runs);
    return runs;
}

Typesetter::Lettering Typesetter::Render(const TextLine& line, int pixels, int outline) {
    const std::vector<Run> runs = Arrange(line.text, line.style, line.rightToLeft);
    const int width = WidthOf(runs, pixels);
    // Room for strokes that reach beyond their advance, and for the outline. At 30 pixels with an
    // outline of 2 the margin is 13, the baseline 43 and the height 43 + 7 + 13 = 63.
    const int margin = pixels / 3 + outline + 1;
    const auto size = static_cast<float>(pixels);
    const int baseline = margin + pixels;
    // The middle of the line lies `BaselineDrop` above the baseline, and the box starts half a
    // line pitch above that. The outline moves the box only through the margin.
    const float boxTop = static_cast<float>(baseline) - (BaselineDrop + Text::LinePitch / 2) * size;
    Lettering lettering{Bitmap(width + 2 * margin, baseline + pixels / 4 + margin, 1),
                        {static_cast<float>(margin), boxTop, static_cast<float>(width), Text::LinePitch * size}};

    int left = margin;
    for (const Run& run : runs) {
        // Measured without the outline, so that the outlined and the plain picture of a line place
        // their letters alike.
        const int advance = WidthOf(run, pixels);
        // Read before `Prepare` sets the outline, while the face still has the plain settings left
        // by `WidthOf`.
        const int top = baseline - TTF_FontAscent(run.face);
        Prepare(run, pixels, outline);
        // Each byte of a shaded surface is an opacity. A run without width gives no surface.
        const Surface letters(TTF_RenderUTF8_Shaded(run.face, run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
        // An outlined surface is larger by the outline on each side, so it is moved back by that
        // much to keep the letters in place.
        if (letters) Stamp(*letters, left - outline, top - outline, lettering.bitmap);
        left += advance;
    }
    return lettering;
}

}  // namespace Mirel::Desktop

#include "platform/toolkit/text.h"

#include <algorithm>
#include <limits>

#include "platform/engine/engine.h"
#include "platform/engine/fields.h"

namespace Mirel::Platform {

namespace {

// A text that was given exactly the width that it asked for must not wrap over a rounding error.
constexpr float WrapTolerance = 0.01f;
constexpr float NoLimit = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.94f;

float WidestOf(const std::vector<TextLine>& lines) {
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

float HeightOf(const std::vector<TextLine>& lines) {
    return lines.empty() ? 0 : static_cast<float>(lines.size()) * lines.front().style.size * Text::LinePitch;
}

bool Fit(const std::vector<TextLine>& lines, Vector2 box) {
    return WidestOf(lines) <= box.x + WrapTolerance && HeightOf(lines) <= box.y + WrapTolerance;
}

auto MakeLines(std::string_view text, const TextStyle& style, float maxWidth) {
    auto& measurer = Engine::Current().Require<TextMeasurer>();
    return std::make_shared<const std::vector<TextLine>>(BreakIntoLines(text, style, maxWidth, measurer));
}

}  // namespace

void Text::Draw(const DrawItem& whole, std::vector<DrawItem>& items) {
    // Without a width or a height there is nothing to tell where the lines would go.
    if (whole.size.x <= 0 || whole.size.y <= 0) return;
    const Lines& lines = LinesShrunkInto(whole.size);
    float bottom = whole.size.y - (whole.size.y - HeightOf(*lines)) * LeadingShare(_alignment, AxisY);
    for (const TextLine& line : *lines) {
        const float pitch = line.style.size * LinePitch;
        bottom -= pitch;
        if (line.text.empty()) continue;
        const Vector2 corner((whole.size.x - line.width) * LeadingShare(_alignment, AxisX), bottom);
        DrawItem& item = items.emplace_back(whole);
        item.size = {line.width, pitch};
        const Vector2 share = item.size / whole.size;
        item.quad = {whole.quad.At(corner / whole.size), whole.quad.right * share.x, whole.quad.up * share.y};
        item.line = {lines, &line};
        if (!_material) continue;
        item.color = Multiply(whole.color, _material->tint);
        item.outlineColor = Multiply({.a = item.color.a}, _material->outlineColor);
        item.outlineWidth = _material->outlineWidth;
    }
}

void Text::DescribeFields(Fields& fields) {
    Graphic::DescribeFields(fields);
    fields("text", _text);
    fields("font", _style.font);
    fields("fontMaterial", _material);
    fields("fontSize", _style.size);
    fields("minFontSize", _minFontSize);
    fields("bold", _style.bold);
    fields("alignment", _alignment);
    fields("wrap", _wrap);
}

SizeRequest Text::Request(Axis axis) {
    if (axis == AxisX) return {.preferred = WidestOf(*UnwrappedLines())};
    return {.preferred = HeightOf(*LinesWithin(GetRectTransform()->Size().x))};
}

const Text::Lines& Text::UnwrappedLines() { return Measure(_unwrapped, NoLimit); }

const Text::Lines& Text::LinesWithin(float width) {
    const Lines& unwrapped = UnwrappedLines();
    const float maxWidth = width + WrapTolerance;
    return _wrap && WidestOf(*unwrapped) > maxWidth ? Measure(_wrapped, maxWidth) : unwrapped;
}

const Text::Lines& Text::LinesShrunkInto(Vector2 box) {
    const Lines& original = LinesWithin(box.x);
    if (_minFontSize <= 0) return original;
    if (_shrunk.original == original && _shrunk.box == box) return _shrunk.lines;
    _shrunk = {original, original, box};
    for (TextStyle style = _style; style.size > _minFontSize && !Fit(*_shrunk.lines, box);) {
        style.size = std::max(style.size * ShrinkStep, _minFontSize);
        _shrunk.lines = MakeLines(_text, style, _wrap ? box.x + WrapTolerance : NoLimit);
    }
    return _shrunk.lines;
}

const Text::Lines& Text::Measure(Measured& kept, float maxWidth) const {
    if (!kept.lines || kept.maxWidth != maxWidth || kept.style != _style || kept.text != _text) {
        kept = {_text, _style, maxWidth, MakeLines(_text, _style, maxWidth)};
    }
    return kept.lines;
}

}  // namespace Mirel::Platform

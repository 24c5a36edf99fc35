#pragma once

#include "platform/toolkit/alignment.h"
#include "platform/toolkit/graphic.h"

namespace Mirel::Platform {

/// Text, wrapped to the width of its rectangle. What does not fit the height runs over. It asks for the width of its
/// unwrapped lines and the height of its wrapped ones.
///
/// Fields: "text", "font", "fontMaterial", "fontSize" (36), "bold", "alignment" ("MiddleCenter"), "wrap" (true),
/// "minFontSize" (when given, letters shrink as far as that to fit the rectangle).
class Text : public Graphic {
public:
    /// From one line to the next, in font sizes.
    static constexpr float LinePitch = 1.25f;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { SetLayoutField(_text, std::move(text)); }

    /// Both may be null.
    const std::shared_ptr<Font>& GetFont() const { return _style.font; }
    void SetFont(std::shared_ptr<Font> font) { SetLayoutField(_style.font, std::move(font)); }
    const std::shared_ptr<Material>& FontMaterial() const { return _material; }
    void SetFontMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    float FontSize() const { return _style.size; }
    void SetFontSize(float size) { SetLayoutField(_style.size, size); }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }

    void Draw(const DrawItem& whole, std::vector<DrawItem>& items) override;

protected:
    void DescribeFields(Fields& fields) override;
    SizeRequest Request(Axis axis) override;

private:
    using Lines = std::shared_ptr<const std::vector<TextLine>>;

    /// Lines with what they were made from, so that they are measured only when that changes.
    struct Measured {
        std::string text;
        TextStyle style;
        float maxWidth = 0;
        Lines lines;
    };

    const Lines& UnwrappedLines();
    const Lines& LinesWithin(float width);
    const Lines& LinesShrunkInto(Vector2 box);
    const Lines& Measure(Measured& kept, float maxWidth) const;

    std::string _text;
    TextStyle _style;
    std::shared_ptr<Material> _material;
    Alignment _alignment = Alignment::MiddleCenter;
    bool _wrap = true;
    float _minFontSize = 0;
    Measured _unwrapped;
    Measured _wrapped;
    struct {
        Lines original, lines;
        Vector2 box{0};
    } _shrunk;
};

}  // namespace Mirel::Platform

#pragma once

#include "platform/base/utf8.h"
#include "platform/toolkit/text_measurer.h"

namespace Mirel::Testing {

/// Every character is half as wide as the font is large.
struct FixedAdvanceMeasurer final : Platform::TextMeasurer {
    float Width(std::string_view line, const Platform::TextStyle& style) override {
        float width = 0;
        for (; !line.empty(); Platform::TakeCodePoint(line)) width += style.size / 2;
        return width;
    }
};

}  // namespace Mirel::Testing

#pragma once

#include <memory>
#include <string_view>

#include "platform/media/font.h"

namespace Mirel::Platform {

struct TextStyle {
    std::shared_ptr<Font> font;  ///< The device's usual font when null.
    float size = 36;
    bool bold = false;

    bool operator==(const TextStyle&) const = default;
};

/// The host's knowledge of fonts, as far as layout needs it.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    /// The width of one line of UTF-8 text, in the units of the style's size.
    virtual float Width(std::string_view line, const TextStyle& style) = 0;
};

}  // namespace Mirel::Platform

#pragma once

#include "platform/media/material.h"

namespace Mirel::Platform {

/// A typeface of the device, by name: {"family": "Noto Sans CJK JP"}. The host takes the letters that it lacks from
/// the device's other fonts.
class Font final : public Asset {
public:
    static constexpr std::string_view Extensions[] = {".font"};
    static std::shared_ptr<Font> Decode(AssetFile file);

    explicit Font(std::string family) : _family(std::move(family)) {}

    const std::string& Family() const { return _family; }

    /// The font's own material, which adds nothing to its letters.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }

private:
    std::string _family;
    std::shared_ptr<Material> _material = std::make_shared<Material>();
};

}  // namespace Mirel::Platform

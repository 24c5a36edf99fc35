#pragma once

#include "platform/engine/asset.h"

namespace Mirel::Platform {

/// A picture. It stays as its PNG file, and the host unpacks it when it is first drawn.
class Texture final : public Asset {
public:
    static constexpr std::string_view Extensions[] = {".png"};
    static std::shared_ptr<Texture> Decode(AssetFile file);

    /// The built-in texture: a few white pixels, with no file behind them.
    static std::shared_ptr<Texture> White();

    Texture(int width, int height, Bytes png) : _width(width), _height(height), _png(std::move(png)) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Empty for the white texture.
    const Bytes& Png() const { return _png; }

private:
    int _width;
    int _height;
    Bytes _png;
};

}  // namespace Mirel::Platform

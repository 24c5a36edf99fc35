#pragma once

#include "platform/engine/geometry.h"
#include "platform/media/texture.h"

namespace Mirel::Platform {

/// A rectangle of a texture, for an image to show. Loaded from a picture's file, it is the whole picture.
class Sprite final : public Asset {
public:
    static constexpr std::string_view Extensions[] = {".png"};
    static std::shared_ptr<Sprite> Decode(AssetFile file);

    /// `rect` is in pixels from the texture's lower left corner, and `pivot` a fraction of it. Throws `NullError`
    /// without a texture.
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    Rect GetRect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
};

}  // namespace Mirel::Platform

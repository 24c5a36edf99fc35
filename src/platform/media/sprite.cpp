/*
 * Decoding makes a sprite of the whole texture with its pivot in the middle, and the constructor
 * turns away a null texture.
 */
#include "platform/media/sprite.h"

#include "platform/base/errors.h"

namespace Mirel::Platform {

std::shared_ptr<Sprite> Sprite::Decode(AssetFile file) {
    const auto texture = Texture::Decode(std::move(file));
    const Rect whole = Rect::Between({0, 0}, {texture->Width(), texture->Height()});
    return std::make_shared<Sprite>(texture, whole, Vector2(0.5f));
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot) {
    // Tests the member, because the parameter has been moved from.
    if (!_texture) throw NullError("A sprite needs a texture");
}

}  // namespace Mirel::Platform

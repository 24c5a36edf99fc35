/*
 * Reads a material from JSON over a default one, so that a member left out keeps the value the
 * header gives it.
 */
#include "platform/media/material.h"

#include "platform/base/json.h"

namespace Mirel::Platform {

std::shared_ptr<Material> Material::Decode(AssetFile file) {
    const JsonNode document = JsonNode::Parse(file.bytes, file.path);
    auto material = std::make_shared<Material>();
    document.Read("tint", material->tint);
    document.Read("outlineColor", material->outlineColor);
    document.Read("outlineWidth", material->outlineWidth);
    return material;
}

}  // namespace Mirel::Platform

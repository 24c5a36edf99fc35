/*
 * Reads a font file, in which the "family" member must be present.
 */
#include "platform/media/font.h"

#include "platform/base/json.h"

namespace Mirel::Platform {

std::shared_ptr<Font> Font::Decode(AssetFile file) {
    return std::make_shared<Font>(JsonNode::Parse(file.bytes, file.path).At("family").As<std::string>());
}

}  // namespace Mirel::Platform

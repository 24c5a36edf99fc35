#include "platform/engine/asset.h"

#include <filesystem>

namespace Mirel::Platform {

std::shared_ptr<Asset> AssetKind::Make(AssetFile file) const {
    std::string name = std::filesystem::path(file.path).stem();
    auto asset = decode(std::move(file));
    if (asset) asset->SetName(std::move(name));
    return asset;
}

}  // namespace Mirel::Platform

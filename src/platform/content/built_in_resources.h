#pragma once

#include <map>
#include <typeindex>

#include "platform/base/errors.h"
#include "platform/engine/asset.h"

namespace Mirel::Platform {

/// The assets shipped inside the app, in its folder "resources". A path has no extension: the type of asset that is
/// asked for supplies it. What has been loaded stays for the run.
class BuiltInResources final : public AssetSource {
public:
    static BuiltInResources& Current();

    /// `Load` for a resource that the app cannot do without. Throws a `DataError` that names a missing one.
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Require(std::string_view path) {
        if (auto asset = Load<T>(path)) return asset;
        throw DataError(std::string(path).append(T::Extensions[0]) + ": the built-in resource is missing");
    }

    std::shared_ptr<Asset> LoadKind(std::string_view path, const AssetKind& kind) override;

private:
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>> _loaded;
};

}  // namespace Mirel::Platform

/*
 * Loads a built-in asset from the first file that exists among the path's possible extensions, and
 * hands out the same object for later requests with that path and kind.
 */
#include "platform/content/built_in_resources.h"

#include "platform/base/files.h"
#include "platform/engine/engine.h"

namespace Mirel::Platform {

BuiltInResources& BuiltInResources::Current() { return Engine::Current().State<BuiltInResources>(); }

std::shared_ptr<Asset> BuiltInResources::LoadKind(std::string_view path, const AssetKind& kind) {
    if (!IsContainedPath(path)) return nullptr;
    const std::pair key{std::string(path), std::type_index(kind.type)};
    if (const auto found = _loaded.find(key); found != _loaded.end()) return found->second;

    const auto folder = std::filesystem::path(Engine::Current().AppFolder()) / "resources";
    for (const std::string_view extension : kind.extensions) {
        const std::string name = std::string(path).append(extension);
        std::error_code unreadable;
        // With an error code to fill, this answers false instead of throwing when the file cannot
        // be examined.
        if (!std::filesystem::is_regular_file(folder / name, unreadable)) continue;
        auto asset = kind.Make({name, ReadFile(folder / name), *this});
        return _loaded[key] = std::move(asset);
    }
    // A miss is not remembered, so the next request looks at the disk again.
    return nullptr;
}

}  // namespace Mirel::Platform

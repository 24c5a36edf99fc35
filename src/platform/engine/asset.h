#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/base/text.h"

namespace Mirel::Platform {

class AssetSource;

/// Something loaded from a file and shared by whoever uses it: a template, a text, a sprite, a sound.
///
/// A type of asset says which files it can be made from, and how. `Decode` throws `DataError` for bad bytes.
///
///     static constexpr std::string_view Extensions[] = {".json"};
///     static std::shared_ptr<Recipe> Decode(AssetFile file);
class Asset {
public:
    virtual ~Asset() = default;

    /// The name of its file, without folder and extension.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

struct AssetFile {
    std::string path;
    Bytes bytes;
    AssetSource& source;  ///< Where the assets that this one names are found. Valid during `Decode` only.
};

/// A type of asset, for code that is not a template.
struct AssetKind {
    const std::type_info& type;
    std::span<const std::string_view> extensions;
    std::shared_ptr<Asset> (*decode)(AssetFile file);

    template <std::derived_from<Asset> T>
    static AssetKind Of() {
        return {typeid(T), T::Extensions,
                [](AssetFile file) -> std::shared_ptr<Asset> { return T::Decode(std::move(file)); }};
    }

    /// Decodes the file and names the asset after it.
    std::shared_ptr<Asset> Make(AssetFile file) const;
};

/// Somewhere that assets are found by path.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// Null when there is no such asset. Throws `DataError` when there is one and it is malformed.
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadKind(path, AssetKind::Of<T>()));
    }

    virtual std::shared_ptr<Asset> LoadKind(std::string_view path, const AssetKind& kind) = 0;
};

}  // namespace Mirel::Platform

#pragma once

#include <deque>
#include <map>
#include <memory>
#include <typeindex>

#include "platform/base/delegate.h"
#include "platform/engine/asset.h"

namespace Mirel::Platform {

/// The counted claim on one path of the content, shared by everyone who loads that path.
class AssetHandle {
public:
    /// Null when the path could not be loaded as a `T`, and once the last reference has been given back.
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Get() const {
        const auto found = _assets.find(typeid(T));
        return found == _assets.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }

    int ReferenceCount() const { return _referenceCount; }

    /// Gives one reference back. The last one unloads the asset, which then lives only as long as somebody holds it.
    void Release();

private:
    friend class ContentAssets;

    int _referenceCount = 0;
    std::map<std::type_index, std::shared_ptr<Asset>> _assets;  // An image may be wanted as a sprite and as a texture.
};

/// Loads the assets of the installed content by path, such as "Assets/Res/Icons/coin.png". Main thread only.
///
/// An asset may name others, with or without their extension. They are looked for in the content and then among the
/// built-in resources, and stay loaded as long as it holds them. Why an asset is damaged or malformed is logged.
class ContentAssets : private AssetSource {
public:
    using Handle = std::shared_ptr<AssetHandle>;

    ContentAssets();

    static ContentAssets& Current();

    bool Contains(std::string_view path) const;

    /// The path's handle with one more reference, or null when the manifest lacks the path.
    Handle Acquire(std::string_view path, const AssetKind& kind);

    /// The same among a frame's completions, as many in each frame as the `LoadingPriority` allows. `completed` is
    /// never called for a path that the manifest lacks.
    void AcquireLater(std::string path, const AssetKind& kind, Callback<Handle> completed);

    /// Replaces the running scene, over two frames. Either callback may be empty.
    void OpenScene(std::string path, Callback<bool> completed, Callback<float> onProgress);

    /// The asset without a claim on it, or null when neither the content nor the built-in resources hold the path.
    /// Unlike `Acquire`, it throws what is wrong with one that cannot be decoded.
    using AssetSource::Load;

    /// How many references are held on the path.
    int ReferenceCount(std::string_view path) const;

private:
    std::shared_ptr<Asset> LoadKind(std::string_view path, const AssetKind& kind) override;
    std::shared_ptr<Asset> Decode(std::string_view path, const AssetKind& kind);
    void RunDueWork();

    std::map<std::string, Handle, std::less<>> _handles;
    std::map<std::pair<std::string, std::type_index>, std::weak_ptr<Asset>> _decoded;
    std::deque<Action> _due;
};

}  // namespace Mirel::Platform

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/content/built_in_resources.h"
#include "platform/content/content_assets.h"
#include "platform/content/object_template.h"
#include "platform/content/text_asset.h"
#include "platform/media/animation_clip.h"
#include "platform/media/animator_graph.h"
#include "platform/media/audio_clip.h"
#include "platform/media/material.h"
#include "platform/media/sprite.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

class ResourcePoolGameObject;

/// What loading a `T` gives: a new instance of a template for `SceneObject`, and otherwise the shared asset.
template <class T>
using Resource = std::conditional_t<std::same_as<T, SceneObject>, Ref<SceneObject>, std::shared_ptr<T>>;

/// Loads downloadable content by its path, extension included, and keeps count of who uses it. Main thread only.
///
/// Every load that finds its path takes one reference. An instance of a template owns the reference that made it, and
/// any other asset belongs to the `owner` that is passed in; an owner's references go back when it is destroyed, and at
/// once when it is gone before its load completes. One with no owner stays until `Unload`, except that a text keeps
/// none at all.
///
/// A path that the content lacks gives nothing, silently, and an asynchronous load of it never calls back. There is no
/// falling back on the built-in resources: ask `Exists` first. An asset that is not of the type asked for is logged.
class ResourceHub {
public:
    /// Seconds of scaled time between sweeps for owners that went without notice.
    static constexpr float AutoRecycleUpdateInterval = 1.0f;

    static bool Exists(std::string_view assetPath);

    template <class T>
    static Resource<T> LoadAsset(std::string_view path, const Ref<SceneObject>& owner = {}) {
        return CreateObjectFromAsset<T>(path, ContentAssets::Current().Acquire(path, KindOf<T>()), owner);
    }

    template <class T>
    static void LoadAssetASync(std::string_view path, Callback<Resource<T>> completed,
                               const Ref<SceneObject>& owner = {}) {
        const auto finish = [path = std::string(path), completed, owner](const ContentAssets::Handle& handle) {
            const Resource<T> result = CreateObjectFromAsset<T>(path, handle, owner);
            if (completed) completed(result);
        };
        ContentAssets::Current().AcquireLater(std::string(path), KindOf<T>(), finish);
    }

    /// A built-in resource, whose path has no extension. Nothing is counted.
    template <std::derived_from<Asset> T>
    static std::shared_ptr<T> LoadResources(std::string_view path) {
        return BuiltInResources::Current().Load<T>(path);
    }

    static Ref<SceneObject> LoadGameObject(std::string_view assetPath);
    static void LoadGameObjectASync(std::string_view assetPath, Callback<Ref<SceneObject>> completed);
    static std::optional<std::string> LoadText(std::string_view assetPath);
    static std::optional<Bytes> LoadBytes(std::string_view assetPath);
    static std::shared_ptr<Texture> LoadTexture(std::string_view assetPath, const Ref<SceneObject>& owner = {});
    static std::shared_ptr<Material> LoadMaterial(std::string_view assetPath);
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view assetPath);
    static std::shared_ptr<AnimatorGraph> LoadAnimatorController(std::string_view assetPath,
                                                                 const Ref<SceneObject>& owner = {});
    static std::shared_ptr<AnimationClip> LoadAnimationClip(std::string_view assetPath,
                                                            const Ref<SceneObject>& owner = {});
    static void LoadAnimationClipASync(std::string_view assetPath, Callback<std::shared_ptr<AnimationClip>> completed);

    /// `DefaultSprite` when there is none. The asynchronous load has no such stand-by.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view assetPath, const Ref<SceneObject>& owner = {});
    static void LoadSpriteASync(std::string_view assetPath, Callback<std::shared_ptr<Sprite>> completed,
                                const Ref<SceneObject>& owner = {});
    /// Plain white, and always the same object.
    static std::shared_ptr<Sprite> DefaultSprite();

    /// Replaces the open scene. `completed` is told whether that worked, and `onProgress` how far it is, from 0 to 1.
    static void LoadSceneASync(std::string_view assetPath, Callback<bool> completed, Callback<float> onProgress = {});

    /// Gives back up to `refCount` references.
    static void Unload(std::string_view path, int refCount = 1);

    /// Makes `owner` answer for one reference that has been taken on the path.
    static void AutoRecycleLoad(const Ref<SceneObject>& owner, std::string_view assetPath);
    /// Gives back all that `owner` answers for.
    static void AutoRecycleUnload(const Ref<SceneObject>& owner);
    /// The frame step.
    static void AutoRecycleUpdate(float timeDelta);

    /// The path's pool, which is made with one idle instance on first use.
    static std::shared_ptr<ResourcePoolGameObject> GameObjectPoolGet(std::string_view assetPath);
    /// Ends the path's pool, and destroys its instances, the leased ones too.
    static void GameObjectPoolDestroy(std::string_view assetPath);

    /// Take an instance from the path's pool and return it. Without a pool they load one and destroy it.
    static Ref<SceneObject> PrewarmGet(std::string_view assetPath);
    static void PrewarmDestroy(std::string_view assetPath, const Ref<SceneObject>& go);

private:
    template <class T>
    using Stored = std::conditional_t<std::same_as<T, SceneObject>, ObjectTemplate, T>;

    template <class T>
    static AssetKind KindOf() {
        return AssetKind::Of<Stored<T>>();
    }

    template <class T>
    static Resource<T> CreateObjectFromAsset(std::string_view path, const ContentAssets::Handle& asset,
                                             const Ref<SceneObject>& owner) {
        if (!asset) return nullptr;
        const auto object = asset->Get<Stored<T>>();
        if constexpr (std::same_as<T, TextAsset>) {
            asset->Release();
        } else {
            Remember(path, asset);
        }
        if (!object) {
            ReportFailure(path);
            return nullptr;
        }
        if constexpr (std::same_as<T, SceneObject>) {
            return Instantiate(path, *object);
        } else {
            if constexpr (!std::same_as<T, TextAsset>) {
                if (owner) {
                    AutoRecycleLoad(owner, path);
                } else if (IsGone(owner)) {
                    Unload(path);  // The owner went while the load ran, and nobody else answers for the reference.
                }
            }
            return object;
        }
    }

    /// Whether a handle was made from an owner that has been destroyed since, rather than from none.
    static bool IsGone(const Ref<SceneObject>& owner) { return !owner && owner != Ref<SceneObject>(); }

    static void Remember(std::string_view path, const ContentAssets::Handle& asset);
    static void ReportFailure(std::string_view path);
    static Ref<SceneObject> Instantiate(std::string_view path, const ObjectTemplate& original);
};

/// Put on every owner by the hub: gives the owner's references back as it is destroyed.
class ResourceRecycle final : public Component {
protected:
    void OnDestroy() override { ResourceHub::AutoRecycleUnload(Owner()); }
};

}  // namespace MirelSDK

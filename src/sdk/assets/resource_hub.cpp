/*
 * Counts the references that loads take on content and sees that they go back. A load acquires a
 * handle, `Remember` files it under its path unless it is a text, and `AutoRecycleLoad` books the
 * reference on an owner, which for a template is the new instance itself. `ResourceRecycle`
 * returns an owner's references as it is destroyed, and the sweep in `AutoRecycleUpdate` catches
 * owners that it missed. The pools of instances sit beside this in the same engine state.
 */
#include "sdk/assets/resource_hub.h"

#include <map>

#include "platform/base/format.h"
#include "platform/engine/engine.h"
#include "sdk/assets/resource_pool.h"

namespace MirelSDK {

namespace {

// The transparent `std::less<>` lets `find` take a `string_view` without building a string.
template <class T>
using ByPath = std::map<std::string, T, std::less<>>;

struct HubState {
    // For each owner, how many references it answers for on each path. A destroyed owner keeps its
    // place as a key, which is how the sweep can still find it.
    std::map<Ref<SceneObject>, ByPath<int>> AutoRecycleInfo;
    std::vector<Ref<SceneObject>> AutoRecycleTempList;
    float _autoRecycleTimeElapse = 0;
    // One handle per path, however many references it carries. The entry goes when the count
    // reaches zero.
    ByPath<ContentAssets::Handle> LoadedAssets;
    std::shared_ptr<Sprite> _defaultSprite;
    ByPath<std::shared_ptr<ResourcePoolGameObject>> GameObjectPools;
};

HubState& State() { return Engine::Current().State<HubState>(); }

std::shared_ptr<ResourcePoolGameObject> FindPool(std::string_view assetPath) {
    const auto& pools = State().GameObjectPools;
    const auto found = pools.find(assetPath);
    return found == pools.end() ? nullptr : found->second;
}

}  // namespace

bool ResourceHub::Exists(std::string_view assetPath) { return ContentAssets::Current().Contains(assetPath); }

Ref<SceneObject> ResourceHub::LoadGameObject(std::string_view assetPath) { return LoadAsset<SceneObject>(assetPath); }

void ResourceHub::LoadGameObjectASync(std::string_view assetPath, Callback<Ref<SceneObject>> completed) {
    LoadAssetASync<SceneObject>(assetPath, std::move(completed));
}

std::optional<std::string> ResourceHub::LoadText(std::string_view assetPath) { return LoadBytes(assetPath); }

std::optional<Bytes> ResourceHub::LoadBytes(std::string_view assetPath) {
    // The text's reference has already gone back inside the load, so the contents are copied out
    // while `text` still holds the object.
    const auto text = LoadAsset<TextAsset>(assetPath);
    return text ? std::optional(text->Contents()) : std::nullopt;
}

std::shared_ptr<Texture> ResourceHub::LoadTexture(std::string_view assetPath, const Ref<SceneObject>& owner) {
    return LoadAsset<Texture>(assetPath, owner);
}

std::shared_ptr<Material> ResourceHub::LoadMaterial(std::string_view assetPath) {
    return LoadAsset<Material>(assetPath);
}

std::shared_ptr<AudioClip> ResourceHub::LoadAudioClip(std::string_view assetPath) {
    return LoadAsset<AudioClip>(assetPath);
}

std::shared_ptr<AnimatorGraph> ResourceHub::LoadAnimatorController(std::string_view assetPath,
                                                                   const Ref<SceneObject>& owner) {
    return LoadAsset<AnimatorGraph>(assetPath, owner);
}

std::shared_ptr<AnimationClip> ResourceHub::LoadAnimationClip(std::string_view assetPath,
                                                              const Ref<SceneObject>& owner) {
    return LoadAsset<AnimationClip>(assetPath, owner);
}

void ResourceHub::LoadAnimationClipASync(std::string_view assetPath,
                                         Callback<std::shared_ptr<AnimationClip>> completed) {
    LoadAssetASync<AnimationClip>(assetPath, std::move(completed));
}

std::shared_ptr<Sprite> ResourceHub::LoadSprite(std::string_view assetPath, const Ref<SceneObject>& owner) {
    const auto sprite = LoadAsset<Sprite>(assetPath, owner);
    return sprite ? sprite : DefaultSprite();
}

void ResourceHub::LoadSpriteASync(std::string_view assetPath, Callback<std::shared_ptr<Sprite>> completed,
                                  const Ref<SceneObject>& owner) {
    LoadAssetASync<Sprite>(assetPath, std::move(completed), owner);
}

std::shared_ptr<Sprite> ResourceHub::DefaultSprite() {
    std::shared_ptr<Sprite>& sprite = State()._defaultSprite;
    if (!sprite) {
        const auto white = Texture::White();
        const Rect whole{0, 0, static_cast<float>(white->Width()), static_cast<float>(white->Height())};
        sprite = std::make_shared<Sprite>(white, whole, Vector2(0.5f));
    }
    return sprite;
}

void ResourceHub::LoadSceneASync(std::string_view assetPath, Callback<bool> completed, Callback<float> onProgress) {
    ContentAssets::Current().OpenScene(std::string(assetPath), std::move(completed), std::move(onProgress));
}

// Stops early when the count runs out: with 3 references and a `refCount` of 5, the third release
// erases the entry and returns, since `found` is no longer valid. A `refCount` of zero or less
// does nothing.
void ResourceHub::Unload(std::string_view path, int refCount) {
    auto& loaded = State().LoadedAssets;
    const auto found = loaded.find(path);
    if (found == loaded.end()) return;
    for (; refCount > 0; --refCount) {
        found->second->Release();
        if (found->second->ReferenceCount() > 0) continue;
        loaded.erase(found);
        return;
    }
}

void ResourceHub::AutoRecycleLoad(const Ref<SceneObject>& owner, std::string_view assetPath) {
    if (!owner) return LogError(Format("AutoRecycleLoad fail, owner not exist: {0}", assetPath));
    // Booked before the component is added, so that the sweep knows of the reference even if
    // `AddComponent` throws. An owner that loads the same path twice stands at 2 and gives both
    // back.
    ++State().AutoRecycleInfo[owner][std::string(assetPath)];
    try {
        if (!owner->GetComponent<ResourceRecycle>()) owner->AddComponent<ResourceRecycle>();
    } catch (const StateError&) {
        return;  // The owner is running its destruction hooks and takes no component. The sweep will find it.
    }
}

void ResourceHub::AutoRecycleUnload(const Ref<SceneObject>& owner) {
    // Taken out of the map before anything is unloaded, so a second call for the same owner, from
    // its component or from the sweep, returns nothing twice.
    const auto owned = State().AutoRecycleInfo.extract(owner);
    if (!owned) return;
    for (const auto& [path, count] : owned.mapped()) Unload(path, count);
}

void ResourceHub::AutoRecycleUpdate(float timeDelta) {
    HubState& state = State();
    if (state.AutoRecycleInfo.empty()) return;
    state._autoRecycleTimeElapse += timeDelta;
    if (state._autoRecycleTimeElapse < AutoRecycleUpdateInterval) return;
    // The remainder is kept: 0.9 s and a step of 0.3 s make 1.2 s, which sweeps and carries 0.2 s
    // over. One call sweeps at most once, even after a long frame.
    state._autoRecycleTimeElapse -= AutoRecycleUpdateInterval;

    // Gathered in a list first, because `AutoRecycleUnload` erases from the map that this loop
    // walks.
    for (const auto& [owner, references] : state.AutoRecycleInfo) {
        if (!owner) state.AutoRecycleTempList.push_back(owner);
    }
    for (const Ref<SceneObject>& owner : state.AutoRecycleTempList) AutoRecycleUnload(owner);
    state.AutoRecycleTempList.clear();
}

std::shared_ptr<ResourcePoolGameObject> ResourceHub::GameObjectPoolGet(std::string_view assetPath) {
    auto pool = FindPool(assetPath);
    if (!pool) {
        pool = std::make_shared<ResourcePoolGameObject>(std::string(assetPath));
        // Registered before `Init`, so that a request for the same path made meanwhile finds this
        // pool instead of making another.
        State().GameObjectPools.emplace(assetPath, pool);
        pool->Init(1);
    }
    return pool;
}

void ResourceHub::GameObjectPoolDestroy(std::string_view assetPath) {
    // The pool leaves the map before its instances go, so a `PrewarmDestroy` called during the
    // release no longer finds it.
    if (const auto pool = State().GameObjectPools.extract(std::string(assetPath))) pool.mapped()->Release();
}

Ref<SceneObject> ResourceHub::PrewarmGet(std::string_view assetPath) {
    // Looks without creating: a pool exists once `GameObjectPoolGet` has been called for the path.
    const auto pool = FindPool(assetPath);
    return pool ? pool->Pop() : LoadGameObject(assetPath);
}

void ResourceHub::PrewarmDestroy(std::string_view assetPath, const Ref<SceneObject>& go) {
    if (const auto pool = FindPool(assetPath)) {
        pool->Push(go);
    } else if (go) {
        go->Destroy();
    }
}

void ResourceHub::Remember(std::string_view path, const ContentAssets::Handle& asset) {
    // `emplace` leaves an entry that is already there, so repeated loads of a path still share
    // one.
    State().LoadedAssets.emplace(path, asset);
}

void ResourceHub::ReportFailure(std::string_view path) { LogError(Format("LoadResource fail: {0}", path)); }

// The caller has already taken the reference. Booking it on the instance ties the template's stay
// in memory to the life of what was made from it.
Ref<SceneObject> ResourceHub::Instantiate(std::string_view path, const ObjectTemplate& original) {
    const Ref<SceneObject> instance = original.Instantiate();
    AutoRecycleLoad(instance, path);
    if (!instance) Unload(path);  // It destroyed itself as it was created, and nobody is left to answer for it.
    return instance;
}

}  // namespace MirelSDK

/*
 * Serves the assets of the installed content through a cache of weak pointers, which finds an
 * asset again as long as a handle or another holder keeps it. Handles add a shared count for each
 * path: acquiring raises it and decodes, and giving back the last reference drops the handle's
 * assets. Deferred loads and scene changes wait in one queue, worked off in order among a frame's
 * completions.
 */
#include "platform/content/content_assets.h"

#include <algorithm>

#include "platform/content/built_in_resources.h"
#include "platform/content/content_store.h"
#include "platform/content/loading_priority.h"
#include "platform/content/object_template.h"
#include "platform/engine/engine.h"

namespace Mirel::Platform {

namespace {

bool IsOfKind(std::string_view path, const AssetKind& kind) {
    return std::ranges::any_of(kind.extensions, [path](std::string_view ending) { return path.ends_with(ending); });
}

// The level indexes the table, so it has to lie between 0 and 2.
size_t LoadsPerFrame() {
    constexpr size_t ByLevel[] = {4, 16, 64};
    return ByLevel[static_cast<size_t>(LoadingPriority::Current().level)];
}

}  // namespace

void AssetHandle::Release() {
    if (_referenceCount > 0 && --_referenceCount == 0) _assets.clear();
}

ContentAssets::ContentAssets() {
    // After an update the same path may mean other content, so the next load decodes anew; assets
    // already held live on.
    ContentStore::Current().onInstalled.Add([this] { _decoded.clear(); });
    Engine::Current().EveryFrame(FramePhase::Completions, {this, &ContentAssets::RunDueWork});
}

ContentAssets& ContentAssets::Current() { return Engine::Current().State<ContentAssets>(); }

bool ContentAssets::Contains(std::string_view path) const {
    return ContentStore::Current().Manifest().assets.contains(path);
}

ContentAssets::Handle ContentAssets::Acquire(std::string_view path, const AssetKind& kind) {
    if (!Contains(path)) return nullptr;
    Handle& handle = _handles[std::string(path)];
    if (!handle) handle = std::make_shared<AssetHandle>();
    // Counted before decoding: a load that fails still yields a handle, whose reference has to be
    // given back.
    ++handle->_referenceCount;
    // Also for a handle in use: its asset is found again, unless an update has replaced it since.
    Guarded([&] { handle->_assets[kind.type] = Decode(path, kind); });
    return handle;
}

void ContentAssets::AcquireLater(std::string path, const AssetKind& kind, Callback<Handle> completed) {
    if (!Contains(path)) return;
    // The path is checked again when the work runs, so the callback gets null if the manifest has
    // lost it by then.
    _due.emplace_back(
        [this, path = std::move(path), kind, completed = std::move(completed)] { completed(Acquire(path, kind)); });
}

void ContentAssets::OpenScene(std::string path, Callback<bool> completed, Callback<float> onProgress) {
    _due.emplace_back([=, this] {
        std::shared_ptr<Asset> scene;
        if (Contains(path)) Guarded([&] { scene = Decode(path, AssetKind::Of<SceneFile>()); });
        if (!scene) {
            if (completed) completed(false);
            return;
        }
        // Queued before progress is reported, so that a callback that throws cannot keep the scene
        // from opening.
        _due.emplace_back([=] {
            static_cast<const SceneFile&>(*scene).Open();
            if (onProgress) Guarded([&] { onProgress(1.0f); });
            if (completed) completed(true);
        });
        if (onProgress) onProgress(0.5f);
    });
}

int ContentAssets::ReferenceCount(std::string_view path) const {
    const auto found = _handles.find(path);
    return found == _handles.end() ? 0 : found->second->ReferenceCount();
}

std::shared_ptr<Asset> ContentAssets::LoadKind(std::string_view path, const AssetKind& kind) {
    if (Contains(path)) return Decode(path, kind);
    for (const std::string_view extension : kind.extensions) {
        if (const std::string file = std::string(path).append(extension); Contains(file)) return Decode(file, kind);
    }
    return BuiltInResources::Current().LoadKind(path, kind);
}

std::shared_ptr<Asset> ContentAssets::Decode(std::string_view path, const AssetKind& kind) {
    if (!IsOfKind(path, kind)) return nullptr;
    // This reference stays valid while Make loads further assets through this object, since a map
    // does not move its entries when others are added.
    std::weak_ptr<Asset>& known = _decoded[{std::string(path), kind.type}];
    std::shared_ptr<Asset> asset = known.lock();
    if (!asset) known = asset = kind.Make({std::string(path), ContentStore::Current().Read(path), *this});
    return asset;
}

void ContentAssets::RunDueWork() {
    if (_due.empty()) return;
    // The count is fixed beforehand, so work queued meanwhile waits for a later frame. With 20 due
    // and a limit of 16, 4 are left over.
    for (size_t left = std::min(_due.size(), LoadsPerFrame()); left > 0; --left) {
        const Action work = std::move(_due.front());
        _due.pop_front();
        Guarded(work);
    }
}

}  // namespace Mirel::Platform

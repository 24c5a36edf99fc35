#include "framework/loading/loader_resource.h"

#include "framework/loading/asset_version_manager.h"
#include "framework/loading/ui_loading_bi.h"
#include "framework/locale/locale_manager.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "sdk/assets/resource_hub.h"
#include "sdk/core/utils_log.h"

namespace Mirel::Framework {

namespace {

constexpr std::string_view PrewarmRes[] = {
    "Assets/Game/Merge/Res/Model/Element/element_15/Character.template",
    "Assets/Game/Merge/Res/Model/Element/element_17/Steward.template",
};

}  // namespace

Routine LoaderResource::LoadingCoroutine() {
    co_await Advance(0.01f);

    while (AssetVersionManager::WaitDownloading()) {
        innerProgress = AssetVersionManager::Progress();
        _totalBytes = AssetVersionManager::TotalSize();
        _downloadBytes = ToInteger<int64_t>(innerProgress * static_cast<double>(_totalBytes));
        if (_totalBytes > 0 && !updating) UILoadingBI::Instance()->SetStep(LoadingStep::HotUpdateStart);
        updating = _totalBytes > 0;
        co_await NextFrame();
    }

    std::string missing;
    for (const std::string_view path : PrewarmRes) {
        if (ResourceHub::Exists(path)) {
            ResourceHub::GameObjectPoolGet(path);
        } else {
            missing.append(missing.empty() ? "" : ", ").append(path);
        }
        co_await Advance(0.1f);
    }
    // Only the merge board uses them, so a game without it goes on; one that has it hears why its pieces are slow.
    if (!missing.empty()) UtilsLog::W("The content has no {0}, so the merge board's pieces are not pooled", missing);

    co_await FillAndFinish();
    if (std::exchange(updating, false)) UILoadingBI::Instance()->SetStep(LoadingStep::HotUpdateEnd);
}

std::string LoaderResource::GetLoadingText() const {
    if (!updating) return "";
    return Format("{0}({1}/{2})", LoadingText("HotUpdating"), FormatSize(_downloadBytes), FormatSize(_totalBytes));
}

std::string LoaderResource::FormatSize(int64_t bytes) {
    constexpr std::pair<int64_t, std::string_view> Units[] = {
        {1 << 30, "GB"}, {1 << 20, "MB"}, {1 << 10, "KB"}, {1, "B"}};
    for (const auto& [size, name] : Units) {
        if (bytes < size) continue;
        const double hundredths = std::round(100 * static_cast<double>(bytes) / static_cast<double>(size));
        return Format("{0} {1}", hundredths / 100, name);
    }
    return "0 B";
}

}  // namespace Mirel::Framework

/*
 * Keeps pools of both kinds in one vector under unique names and finds them by a linear search;
 * `AddPool` is where uniqueness is enforced.
 */
#include "sdk/assets/pool_manager.h"

#include "platform/base/format.h"
#include "sdk/core/utils_log.h"

namespace MirelSDK {

std::shared_ptr<IPool> PoolManager::GetPool(std::string_view poolName) const {
    for (const auto& [name, pool] : _poolDic) {
        if (name == poolName) return pool;
    }
    return nullptr;
}

void PoolManager::AddPool(std::shared_ptr<IPool> pool) {
    if (!pool) throw NullError("No pool was given");
    std::string name = pool->PoolName();
    if (GetPool(name)) throw ArgumentError(Format("There is a pool named {0} already", name));
    _poolDic.emplace_back(std::move(name), std::move(pool));
}

void PoolManager::RemovePool(std::string_view poolName) {
    const auto found =
        std::ranges::find_if(_poolDic, [poolName](const auto& entry) { return entry.first == poolName; });
    if (found != _poolDic.end()) _poolDic.erase(found);
}

void PoolManager::ObjectPoolRelease(std::string_view assetPath) {
    // A class pool under this name is left alone, because the lookup casts to `PoolObject`.
    if (const auto pool = Find<PoolObject>(assetPath)) pool->Release();
}

void PoolManager::Release() {
    // The list is emptied first, so an item that calls the manager while it is being released
    // finds no pools and cannot disturb the loop.
    for (const auto& [name, pool] : std::exchange(_poolDic, {})) pool->Release();
}

void PoolManager::ReportMissing(std::string_view name, std::string_view operation) {
    UtilsLog::E("{0} fail pool is null:{1}", operation, name);
}

}  // namespace MirelSDK

/*
 * Asks the running engine for the app's folders on each call, and joins path parts into one text
 * with forward slashes.
 */
#include "sdk/util/utils_path.h"

#include <filesystem>

#include "platform/engine/engine.h"

namespace MirelSDK {

std::string UtilsPath::StreamingAssetsPath() { return Engine::Current().AppFolder(); }
std::string UtilsPath::PersistentDataPath() { return Engine::Current().DataFolder(); }

std::string UtilsPath::Combine(std::initializer_list<std::string_view> parts) {
    std::filesystem::path path;
    for (const std::string_view part : parts) {
        // Appending an empty part would leave a trailing slash: "a" and "" would become "a/".
        if (!part.empty()) path /= part;
    }
    return ReplaceAll(path.string(), "\\", "/");
}

}  // namespace MirelSDK

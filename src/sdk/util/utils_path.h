#pragma once

#include <initializer_list>

#include "sdk/util/utils_file.h"

namespace MirelSDK {

/// Paths, and the app's two folders.
class UtilsPath : private UtilsFile {
public:
    /// The name of this platform's folder in content paths.
    static std::string PlatformPath() { return "Android"; }

    /// The read-only folder shipped with the app, and the writable one that is kept between runs.
    static std::string StreamingAssetsPath();
    static std::string PersistentDataPath();

    /// Joins with forward slashes. Empty parts are skipped, and an absolute one discards those before it.
    template <class... Parts>
    static std::string CombinePath(const Parts&... parts) {
        return Combine({std::string_view(parts)...});
    }

    template <class... Parts>
    static std::string GetPersistentDataPath(const Parts&... parts) {
        return CombinePath(PersistentDataPath(), CombinePath(parts...));
    }

    using UtilsFile::CopyFile;
    using UtilsFile::CreateDirectory;
    using UtilsFile::Exists;
    using UtilsFile::GetDirectory;
    using UtilsFile::RemoveDirectory;
    using UtilsFile::RemoveFile;

private:
    static std::string Combine(std::initializer_list<std::string_view> parts);
};

}  // namespace MirelSDK

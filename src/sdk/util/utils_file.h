#pragma once

#include <string>
#include <string_view>

#include "platform/base/text.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// Whole files, for the game. Text is UTF-8 and is written as it is. Any thread.
class UtilsFile {
public:
    // These log a failure to the engine's error log, and answer nothing or false.

    /// Empty for a missing file. `Read` drops a byte-order mark.
    static std::string Read(const std::string& path);
    static Bytes ReadBytes(const std::string& path);
    /// Creates or replaces the file. Only a folder that cannot be made throws.
    static bool Write(const std::string& path, ByteView content);
    /// Makes a new empty file, in place of any that is there.
    static void Create(const std::string& path);
    /// Empties the file, if there is one.
    static void Clear(const std::string& path);

    // These throw `IoError`.

    static void CreateDirectory(const std::string& directoryPath, bool deleteIfExist);
    /// Replaces the target only once the copy is complete.
    static void CopyFile(const std::string& fromPath, const std::string& toPath);
    /// Also removes the ".meta" file beside the folder.
    static void RemoveDirectory(const std::string& directoryPath, bool recursive);
    static void RemoveFile(const std::string& path);

    static bool Exists(const std::string& path);

    /// What stands before the last slash, without a leading "file://".
    static std::string GetDirectory(std::string_view path);
};

}  // namespace MirelSDK

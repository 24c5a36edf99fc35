#pragma once

#include <filesystem>
#include <string_view>

#include "platform/base/text.h"

// Whole files. Failures throw an `IoError` that names the file and the reason. Any thread may call these.

namespace Mirel::Platform {

Bytes ReadFile(const std::filesystem::path& path);

/// Creates or replaces the file, and makes its folder if need be.
void WriteFile(const std::filesystem::path& path, ByteView bytes);

/// The same in one step: after a kill, a power cut or a failure the file has all its old bytes or all the new.
void WriteFileAtomically(const std::filesystem::path& path, ByteView bytes);

/// Whether a name from outside stays below the folder it is joined to: relative, and free of empty, "." and ".."
/// segments, backslashes and NULs.
bool IsContainedPath(std::string_view path);

}  // namespace Mirel::Platform

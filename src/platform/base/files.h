#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/base/text.h"

// Files. Failures throw an `IoError` that names the file and the reason. Any thread may call these.

namespace Mirel::Platform {

Bytes ReadFile(const std::filesystem::path& path);

/// `size` bytes from `offset` on, or fewer where the file ends first.
Bytes ReadFilePart(const std::filesystem::path& path, uint64_t offset, uint64_t size);

/// Creates or replaces the file, and makes its folder if need be.
void WriteFile(const std::filesystem::path& path, ByteView bytes);

/// The same in one step: after a kill, a power cut or a failure the file has all its old bytes or all the new.
void WriteFileAtomically(const std::filesystem::path& path, ByteView bytes);

/// A file that is written piece by piece beside its place, and takes that place in one step. One that is never
/// committed is deleted.
class FileDraft {
public:
    explicit FileDraft(std::filesystem::path path);
    ~FileDraft();

    void Append(ByteView bytes);
    void Commit();

private:
    struct Open;

    std::filesystem::path _path;
    std::unique_ptr<Open> _open;
};

/// Whether a name from outside stays below the folder it is joined to: relative, and free of empty, "." and ".."
/// segments, backslashes and NULs.
bool IsContainedPath(std::string_view path);

}  // namespace Mirel::Platform

#pragma once

#include <filesystem>

namespace Mirel::Packer {

/// A lock of a folder, which it makes where it is missing, held by one packer at a time in whatever process. It waits
/// for the one that holds it, and is let go when the process ends however it ends. Throws `IoError` where the folder
/// cannot be locked.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

}  // namespace Mirel::Packer

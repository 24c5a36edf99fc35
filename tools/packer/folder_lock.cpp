/*
 * Holds an exclusive flock on a descriptor of the folder itself, so no lock file is left among its
 * contents.
 */
#include "tools/packer/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/errors.h"
#include "platform/base/format.h"

namespace Mirel::Packer {

using namespace Platform;

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0 || TEMP_FAILURE_RETRY(flock(_descriptor, LOCK_EX)) != 0) {
        // Taken before close, which may change errno. The descriptor is closed by hand because no
        // destructor runs after a throwing constructor.
        const std::string reason = std::strerror(errno);
        if (_descriptor >= 0) close(_descriptor);
        throw IoError(Format("Cannot lock {0}: {1}", folder.string(), reason));
    }
}

FolderLock::~FolderLock() { close(_descriptor); }

}  // namespace Mirel::Packer

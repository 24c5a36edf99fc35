#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/text.h"

namespace Mirel::Packer {

/// What a build needs and the project must not hold. A folder keeps each on one line of a file of its own:
///
///     api-secret     shared with the game server
///     encrypt-key    protects the saves and the service configuration; changing it makes old saves unreadable
///     content-key    signs the content (32 bytes in Base64); only its public half goes into the app
struct Secrets {
    std::string apiSecret;
    std::string encryptKey;
    Platform::Bytes contentKey;
    /// The files of the folder that they were read from, those above and any other that it keeps, such as the private
    /// key of a server: no asset may be one of them.
    std::vector<std::filesystem::path> files;

    static Secrets Generate();

    /// Throws `IoError` for a file that is missing, and `DataError` for one that is malformed.
    static Secrets Read(const std::filesystem::path& folder);

    /// Throws `ArgumentError` where a secrets folder is `shipped`, whose files all go out, or is inside it.
    static void CheckKeptOut(const std::filesystem::path& folder, const std::filesystem::path& shipped);

    /// Writes the files that the folder lacks, and never replaces one. The files, and the folder where it is made, are
    /// for their owner's eyes only, whatever the process's file mode mask. A folder that is there already keeps its
    /// mode.
    void WriteMissing(const std::filesystem::path& folder) const;
};

}  // namespace Mirel::Packer

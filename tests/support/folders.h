#pragma once

#include <filesystem>

namespace Mirel::Testing {

/// The top of the project, and of the build that these tests belong to.
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

/// A new empty folder, removed with everything in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Mirel::Testing

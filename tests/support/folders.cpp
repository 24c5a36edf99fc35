/*
 * Locates the source and build trees from paths fixed at compile time, and makes temporary
 * folders.
 */
#include "tests/support/folders.h"

#include <cstdlib>

#include "platform/base/errors.h"

namespace Mirel::Testing {

std::filesystem::path SourceFolder() { return MIREL_SOURCE_DIR; }
std::filesystem::path BuildFolder() { return MIREL_BUILD_DIR; }

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` replaces the six X's in this very string.
    std::string name = std::filesystem::temp_directory_path() / "mirel-XXXXXX";
    if (!mkdtemp(name.data())) throw Platform::IoError("Cannot create " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error instead of an exception, which would end the program if it left a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Mirel::Testing

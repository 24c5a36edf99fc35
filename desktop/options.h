#pragma once

#include <optional>
#include <string>

namespace Mirel::Desktop {

struct Options {
    std::string appFolder;
    std::string dataFolder;
    std::string caFile;
    std::string scriptFile;
    int width = 1080;
    int height = 2340;
    bool headless = false;
    bool verbose = false;
};

/// None when the help was asked for, and has been printed. Throws `ArgumentError` for a bad flag or path.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace Mirel::Desktop

/*
 * Turns the command line into an `Options`. The parser first checks the flags and that the paths
 * given for reading exist, then the size text is split into numbers, and only then is the data
 * folder made, so that a wrong flag or size leaves nothing on the disk. Each failure on the way
 * leaves as an `ArgumentError`.
 */
#include "desktop/options.h"

#include <filesystem>

#include <CLI/CLI.hpp>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Mirel::Desktop {

using namespace Platform;

namespace {

constexpr int LongestSide = 8192;

void ReadSize(const std::string& size, Options& into) {
    // Anything but exactly two parts counts as 0 below, as does a part that is no number, so one
    // range check covers every bad form: "1080x2340" gives 1080 and 2340, while "1080" throws.
    const auto sides = Split(size, 'x');
    const auto side = [&](size_t index) {
        const int pixels = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels > 0 && pixels <= LongestSide) return pixels;
        throw ArgumentError("--size: expected WxH, each from 1 to " + std::to_string(LongestSide) + ": " + size);
    };
    into.width = side(0);
    into.height = side(1);
}

// The folder holds the player's tokens and save. One that is there already is left as its owner set it.
void PrepareDataFolder(const std::string& folder) {
    std::error_code error;
    // True only when a folder was made; one that exists gives false without an error. The rights
    // are narrowed for the last folder of the path, not for parents made along with it.
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    // Both calls above report through the same `error`, so a failure of either ends here.
    if (error) throw ArgumentError("--data: " + error.message() + ": " + folder);
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
    Options options;
    // Starts as the default, "1080x2340", which the help shows and which `ReadSize` parses like
    // any other when the flag is absent.
    std::string size = std::to_string(options.width) + "x" + std::to_string(options.height);

    CLI::App command("Runs a Mirel app on the desktop.", "mirel");
    command.add_option("--app", options.appFolder, "The files shipped inside the app")
        ->option_text("DIR")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.add_option("--data", options.dataFolder, "Where the app keeps its saves and downloads")
        ->option_text("DIR")
        ->required();
    command.add_option("--ca-file", options.caFile, "One more certificate authority to trust (PEM)")
        ->option_text("FILE")
        ->check(CLI::ExistingFile);
    command.add_flag("--headless", options.headless, "No window and no sound; screenshots still work");
    command.add_option("--size", size, "The screen in pixels (" + size + "); the window shrinks to fit the display")
        ->option_text("WxH");
    command.add_option("--script", options.scriptFile, "Steps to play, one a line")
        ->option_text("FILE")
        ->check(CLI::ExistingFile);
    command.add_flag("--verbose", options.verbose,
                     "Write the debug lines of the log to standard error too, beside its warnings and errors");
    command.footer(
        "Steps: wait PATH, gone PATH, tap PATH, sleep SECONDS, shot FILE.png, quit; a line that begins with # is a "
        "comment.\nPATH is the end of an active object's path, such as UINoticePanel/Root.");
    try {
        // `CLI::Success` derives from `CLI::ParseError`, so its handler must come first, or a
        // request for help would be thrown as an error.
        command.parse(argc, argv);
    } catch (const CLI::Success& help) {
        command.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw ArgumentError(error.what());
    }
    ReadSize(size, options);
    PrepareDataFolder(options.dataFolder);
    return options;
}

}  // namespace Mirel::Desktop

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/content/game_module.h"
#include "tools/packer/pack.h"

namespace Mirel::Packer {
namespace {

struct Options {
    std::filesystem::path assets, secrets, module, app, content;
    bool generateSecrets = false;
    ServerUrls urls;
    std::string appVersion;
    std::optional<std::string> contentVersion;
};

// Unlike a counter, the date goes on rising when the output is deleted, and devices refuse a number that falls.
uint64_t UnixMilliseconds() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void Describe(CLI::App& command, Options& options) {
    command.add_option("--secrets", options.secrets, "The folder with api-secret, encrypt-key and content-key")
        ->required();
    command.add_flag("--generate-secrets", options.generateSecrets, "Make those that the folder lacks");
    auto* assets = command.add_option("--assets", options.assets, "The project's assets folder");
    assets->check(CLI::ExistingDirectory);

    auto* app = command.add_option("--app", options.app, "Write the app folder here")->needs(assets);
    command.add_option("--api-url", options.urls.api, "The game server's base URL")->needs(app);
    command.add_option("--res-url", options.urls.resources, "The URL at which the content is served")->needs(app);

    auto* content = command.add_option("--content", options.content, "Add a release to this content folder");
    auto* module = command.add_option("--module", options.module, "The game module")->check(CLI::ExistingFile);
    auto* appVersion = command.add_option("--app-version", options.appVersion, "The app version that it is for");
    content->needs(assets, module, appVersion);
    command.add_option("--content-version", options.contentVersion, "Its number; the time in milliseconds by default")
        ->needs(content);
}

// Read here and not by the flags' parser, which takes "-1" for the largest number: a release that no later one follows.
// Only a flag left out stands for the time, not one left empty, as by a variable that a script forgot to set.
uint64_t ReleaseNumber(const std::optional<std::string>& text) {
    if (!text) return UnixMilliseconds();
    const auto number = Platform::ParseNumber<uint64_t>(*text);
    if (!number || *number == 0) {
        throw Platform::ArgumentError("--content-version: expected a whole number from 1 to " +
                                      std::to_string(std::numeric_limits<uint64_t>::max()) + ", not \"" + *text + '"');
    }
    return *number;
}

// The bytes of the module, which devices must be able to load, for the packer signs what it packs.
Platform::Bytes ReadModule(const std::filesystem::path& file) {
    Platform::Bytes module = Platform::ReadFile(file);
    try {
        Platform::GameModule::Check(module);
    } catch (const Platform::DataError& error) {
        throw Platform::DataError(file.string() + ": " + error.what());
    }
    return module;
}

// As a repository's .gitkeep, or anything in its .git: no game's.
bool IsHidden(const std::filesystem::path& asset) {
    return std::ranges::any_of(asset, [](const std::filesystem::path& name) { return name.string().starts_with('.'); });
}

void PublishContent(const Options& options, const Secrets& secrets) {
    const uint64_t version = ReleaseNumber(options.contentVersion);
    // The runtime gives what resources/ and config/ leave out, but no game is only its module. An empty folder is as
    // likely the mount point of a drive that is not mounted.
    const std::filesystem::path content = options.assets / "content";
    if (!std::filesystem::exists(std::filesystem::symlink_status(content))) {
        throw Platform::DataError(content.string() + " is not there: it holds what devices download of the game");
    }
    AssetFiles gameContent = ReadAssetFiles(content, secrets.files);
    if (std::ranges::all_of(gameContent, [](const auto& asset) { return IsHidden(asset.first); })) {
        throw Platform::DataError(
            content.string() +
            " holds no files but hidden ones: it holds what devices download of the game. Is its drive mounted?");
    }
    AssetFiles files = GameAssets(ReadModule(options.module));
    files.merge(gameContent);
    const auto folder = ReleaseFolder(options.content, options.appVersion);
    Release(files, version, secrets.contentKey).PublishUpdate(folder);
    fmt::print("Packed {} assets as content {} into {}\n", files.size(), version, folder.string());
}

void Pack(const Options& options) {
    for (const auto& shipped : {options.assets, options.content, options.app}) {
        if (!shipped.empty()) Secrets::CheckKeptOut(options.secrets, shipped);
    }
    if (options.generateSecrets) Secrets::Generate().WriteMissing(options.secrets);
    const Secrets secrets = Secrets::Read(options.secrets);

    const auto publish = [&] {
        if (!options.content.empty()) PublishContent(options, secrets);
    };
    if (options.app.empty()) return publish();
    // The content is published once the app has passed every check, and before it is replaced, so that a refusal of
    // either leaves both as they were.
    PackApp(options.assets, secrets, options.urls, options.app, publish);
    fmt::print("Packed the app into {}\n", options.app.string());
}

}  // namespace
}  // namespace Mirel::Packer

int main(int argc, char** argv) try {
    using namespace Mirel::Packer;
    Options options;
    CLI::App command("Packs the assets and a game module into an app folder and signed content.", "mirel-pack");
    Describe(command, options);
    CLI11_PARSE(command, argc, argv);
    Pack(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "mirel-pack: {}\n", error.what());
    return 1;
}

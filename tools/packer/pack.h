#pragma once

#include <filesystem>
#include <string>

#include "platform/base/delegate.h"
#include "tools/packer/release.h"
#include "tools/packer/secrets.h"

// Turns the project's assets folder into what ships:
//
//     resources/                    the app's built-in resources, as they are
//     config/ProjectConfig.json     the configuration record, without its secrets
//     config/ServiceConfig.json     the service configuration, in the clear
//     content/                      the downloadable assets
//
// Where the folder has no resources/ or no config/, the packer takes the runtime's, which are installed with it.

namespace Mirel::Packer {

/// Addresses to use in place of those in the configuration record. An empty one changes nothing.
struct ServerUrls {
    std::string api;
    std::string resources;
};

/// Replaces the built-in resources in `appFolder`. The addresses and the API secret go into the set of server
/// settings that the record selects. It runs an engine of its own, so no other may be running. A second packer of the
/// same app, in whatever process, waits for the first. `alongside`, when given, runs once every check of the app has
/// passed and before the app is replaced: what it throws leaves the app as it was.
void PackApp(const std::filesystem::path& assetsFolder, const Secrets& secrets, const ServerUrls& urls,
             const std::filesystem::path& appFolder, const Platform::Action& alongside = {});

/// A game module and the metadata images that go with it, under the paths that the app loads them from.
AssetFiles GameAssets(Platform::Bytes gameModule);

}  // namespace Mirel::Packer

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/content/assembly.h"
#include "platform/content/content_manifest.h"
#include "platform/engine/routine.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// Loads the game assembly from the content, once in a run.
class HotUpdateLoad {
public:
    /// The assembly that holds the entry object and `AotMetadataManifest`.
    static constexpr std::string_view AppAssemblyName = "Mirel.App";

    /// The file name of the game assembly.
    static constexpr std::string_view GameAssemblyName = "HotUpdate.dll";

    /// Where the content has the game assembly, or the metadata image of another.
    static std::string AssetPathOf(std::string_view assemblyName);

    /// Whether a release, with its bundles in place, holds a game that was not made for another build of the runtime,
    /// as it may have been after an update of the app. Native code cannot safely be run on one. A metadata image that
    /// cannot be read, which is logged, means no game.
    static bool IsGameIn(const ContentManifest& release);
    /// The same for the installed release.
    static bool IsGameInstalled();

    /// Supplements the metadata of the app's assemblies, one in each frame, and then loads the game's, unless an
    /// image says that it was made for another build. A game that loads is remembered as run, so that no lower release
    /// replaces it. When that fails the reason is logged, and the routine ends all the same.
    static Routine Load();
    static Routine HotUpdate();

    /// Null until a load has succeeded.
    static const std::shared_ptr<Assembly>& HotUpdateAss();
};

}  // namespace Mirel::Framework

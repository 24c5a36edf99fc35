#pragma once

#include <string>
#include <vector>

namespace Mirel::App {

/// The parts of the app whose metadata images travel with the game.
class AotMetadataManifest {
public:
    static const std::vector<std::string>& SupplementAssemblyList();

    /// Puts this type in the app's assembly, where the loader of the game looks for it.
    static void Publish();
};

}  // namespace Mirel::App

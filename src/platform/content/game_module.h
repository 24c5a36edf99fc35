#pragma once

#include "platform/base/enum_names.h"
#include "platform/base/text.h"
#include "platform/content/assembly.h"

namespace Mirel::Platform {

/// The one function that a game module must define. It is called each time the module is loaded.
///
///     void Mirel::Platform::MirelPublishTypes(Assembly& assembly) {
///         assembly.AddType("GameTool").AddMethod("Run", &GameTool::Run);
///     }
extern "C" [[gnu::visibility("default")]] void MirelPublishTypes(Assembly& assembly);

enum class MetadataResult { Ok, BadImage, OtherBuild };
BOOST_DESCRIBE_ENUM(MetadataResult, Ok, BadImage, OtherBuild)

/// Loads the game: a shared object that links this runtime and arrives as content.
///
/// Code is never unloaded, since anything may still point into it, and the same bytes are mapped only once in a
/// process. A game therefore keeps its state where the runtime does, in `Engine::State`, and not in static variables.
class GameModule {
public:
    /// Runs the module's code, so the bytes must be verified ones. Null, with the reason in the error log, when they
    /// are no module.
    static std::shared_ptr<Assembly> Load(ByteView bytes);

    /// Throws `DataError`, with the reason that `Load` would log, where the bytes are no module that it loads. It
    /// maps the module, which runs its static initialisers, but does not call its entry.
    static void Check(ByteView bytes);

    /// Native code needs no metadata, so all that an image tells is which build of the runtime the content was made
    /// for. This answers whether that is the running one.
    static MetadataResult SupplementMetadata(ByteView image);

    /// The image of one of the app's assemblies for this build of the runtime.
    static Bytes MakeMetadataImage(std::string_view assemblyName);

    /// Names this build of the runtime, in hexadecimal.
    static std::string RuntimeBuild();
};

}  // namespace Mirel::Platform

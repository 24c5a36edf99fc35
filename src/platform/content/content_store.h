#pragma once

#include <optional>
#include <string>

#include "platform/base/signal.h"
#include "platform/content/content_manifest.h"

namespace Mirel::Platform {

/// Whether the installed release can run on this build of the app. A usable one is never replaced by a lower-numbered
/// release, which could be an old one served again; an unusable one gives way to any signed release but one below what
/// has run on this build.
enum class InstalledRelease { Usable, Unusable };

/// The preference that holds the highest release that has run, as "<number> <build of the runtime>".
inline constexpr std::string_view ReleaseRanKey = "MirelContentRan";

/// The content on the device: the folder "content" of the data folder, with one manifest and the bundles it lists.
///
/// The disk is not trusted. The manifest's signature is checked when it is first needed, and an asset's fingerprint
/// each time it is read. Main thread only.
class ContentStore {
public:
    static ContentStore& Current();

    /// The installed release. It is empty when there is none or it does not verify, which is logged.
    const ContentManifest& Manifest();

    /// The bytes of an asset of the installed release. Throws `DataError` or `IoError` unless they are intact.
    Bytes Read(std::string_view path);
    /// The same for a release whose bundles are in place, installed or not.
    Bytes Read(const ContentManifest& release, std::string_view path) const;

    /// Where a bundle of any release belongs.
    std::string PathOf(const Bundle& bundle) const;

    /// Makes a release the installed one in a single step, then deletes the files that it has no use for. Its bundles
    /// must be in place. Throws, and changes nothing, when the file does not verify, cannot be stored, or is below
    /// `Lowest`.
    void Install(ByteView manifestFile, InstalledRelease installed = InstalledRelease::Usable);

    /// The lowest release that may replace the installed one: never one below a release that has run on this build
    /// of the runtime, nor, while the installed one is usable, below that.
    uint64_t Lowest(InstalledRelease installed);

    /// Remembers that the installed release runs on this build, for `Lowest`.
    void NoteRunning();

    /// Deletes whatever in the folder the installed release has no use for.
    void DeleteUnusedFiles();

    /// The key that content must be signed with. Throws `DataError` when the app was built without one.
    static Bytes PublicKey();

    /// Raised when another release has become the installed one.
    Signal<> onInstalled;

private:
    static uint64_t HighestRun();

    std::optional<ContentManifest> _manifest;
};

}  // namespace Mirel::Platform

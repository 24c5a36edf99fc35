#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/content/content_manifest.h"
#include "platform/content/content_store.h"

namespace Mirel::Platform {

struct HttpsRequest;

enum class OperationStatus { Idle, Processing, Succeeded, Failed };

/// A step of an update, which goes on over several frames. Why one failed is in the error log.
struct ContentOperation {
    OperationStatus status = OperationStatus::Processing;
    float progress = 0;  ///< From 0 to 1.

    bool Succeeded() const { return status == OperationStatus::Succeeded; }
};

struct VersionCheck : ContentOperation {
    ContentVersion offered;
    int64_t downloadSize = 0;  ///< Of the manifest, when the server's release is to be fetched; otherwise 0.
    InstalledRelease installed = InstalledRelease::Usable;  ///< As the check was told, for the steps after it.
    /// Its game was found before not to run on this build, so its manifest only tells whether it was packed again.
    bool refused = false;
};

struct SizeQuery : ContentOperation {
    std::vector<Bundle> changed;  ///< New, missing or damaged.
    int64_t downloadSize = 0;
    Bytes manifestFile;  ///< Of the release to install once they are there; empty when it is the installed one.
    InstalledRelease installed = InstalledRelease::Usable;  ///< Unusable lets that release be older.
};

/// Brings the content on the device up to the release that the server offers:
///
///     CheckVersion, DownloadManifest if there is a newer one, QuerySize, Download if anything has changed
///
/// The new release is installed by the step that finds all its bundles in place, unless its game does not run on this
/// build: then the installed release stays, and a size query goes on with the installed release's own bundles. Until
/// then the old one is untouched, and bundles that have arrived are kept for the next attempt. Callbacks come among a
/// later frame's completions, and may be empty. Main thread only.
class ContentUpdater {
public:
    template <class Operation>
    using Completed = Callback<const Operation&>;

    ContentUpdater();

    static ContentUpdater& Current();

    const std::string& BaseUrl() const { return _baseUrl; }
    void SetBaseUrl(std::string url) { _baseUrl = std::move(url); }

    /// Turns the name of a file into its address. Without a hook that is the base URL followed by the name.
    void SetAddressHook(Delegate<std::string(std::string_view)> hook) { _addressHook = std::move(hook); }

    /// Judges whether the game of a release, with its bundles in place, runs on this build of the app. Without a judge
    /// every release does.
    void SetGameCheck(Delegate<bool(const ContentManifest&)> runs) { _gameCheck = std::move(runs); }

    /// Whether every request is noted on standard output, as it is at first. Failures are logged either way.
    void SetLogging(bool enabled) { _logging = enabled; }

    /// Reads the installed manifest.
    void Initialize(Completed<ContentOperation> completed);

    /// Asks the server for its release. One that is newer is to be fetched, or any while the installed release is
    /// unusable. One below `ContentStore::Lowest` is refused, which is logged, and then nothing is to be fetched.
    void CheckVersion(Completed<VersionCheck> completed, InstalledRelease installed = InstalledRelease::Usable);

    /// Fetches the manifest that a check found, for the next size query to go by, unless it is that of a release whose
    /// game was found not to run on this build.
    void DownloadManifest(const VersionCheck& check, Completed<ContentOperation> completed);

    /// Reads every bundle of the newest known release from the disk, a few megabytes a frame, to see what is lacking.
    void QuerySize(Completed<SizeQuery> completed);

    /// Fetches what a query found lacking. The operation is there to be watched.
    std::shared_ptr<const ContentOperation> Download(SizeQuery query, Completed<ContentOperation> completed);

private:
    /// Does one frame's share of an operation, and answers whether it has succeeded. It fails by throwing.
    template <class Operation>
    using Advance = Delegate<bool(Operation&)>;

    template <class Operation>
    std::shared_ptr<Operation> Start(Advance<Operation> advance, Completed<Operation> completed);
    template <class Operation>
    void Fetch(std::string file, uint64_t maxSize, Callback<Operation&, ByteView> use, Completed<Operation> completed);
    HttpsRequest RequestFor(std::string_view file, uint64_t maxSize) const;
    /// Answers false, and changes nothing, when the release's game does not run on this build.
    bool Install(ByteView manifestFile, InstalledRelease installed) const;
    void AdvanceAll();

    /// The release that the next size query goes by, when a check has fetched one.
    struct Newer {
        Bytes manifestFile;
        InstalledRelease installed = InstalledRelease::Usable;
    };

    std::string _baseUrl;
    Delegate<std::string(std::string_view)> _addressHook;
    Delegate<bool(const ContentManifest&)> _gameCheck;
    bool _logging = true;
    Newer _newer;
    std::vector<Delegate<bool()>> _running;
};

}  // namespace Mirel::Platform

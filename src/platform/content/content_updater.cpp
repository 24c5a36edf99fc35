#include "platform/content/content_updater.h"

#include "platform/base/format.h"
#include "platform/content/bundle_audit.h"
#include "platform/content/bundle_downloads.h"
#include "platform/content/content_store.h"
#include "platform/content/game_module.h"
#include "platform/device/preferences.h"
#include "platform/engine/engine.h"
#include "platform/net/https_client.h"

namespace Mirel::Platform {

namespace {

constexpr float StallSeconds = 30;

// The preference that names the release last found to hold a game that cannot run on this build of the runtime, as
// "<build> <number> <digest of its manifest>".
constexpr std::string_view RefusedKey = "MirelContentRefused";

std::string RefusalOf(uint64_t number, std::string_view manifestDigest = "") {
    return Format("{0} {1} {2}", GameModule::RuntimeBuild(), number, manifestDigest);
}

bool WasRefused(uint64_t number) { return Preferences::Current().GetString(RefusedKey).starts_with(RefusalOf(number)); }

bool WasRefused(uint64_t number, ByteView manifestFile) {
    return Preferences::Current().GetString(RefusedKey) == RefusalOf(number, Fingerprint::Of(manifestFile).sha256);
}

void Refuse(uint64_t number, ByteView manifestFile) {
    LogError(Format("The game of content {0} was not made for this build of the app, so it is not installed", number));
    Preferences::Current().SetString(RefusedKey, RefusalOf(number, Fingerprint::Of(manifestFile).sha256));
}

}  // namespace

ContentUpdater::ContentUpdater() {
    Engine::Current().EveryFrame(FramePhase::Completions, {this, &ContentUpdater::AdvanceAll});
}

ContentUpdater& ContentUpdater::Current() { return Engine::Current().State<ContentUpdater>(); }

template <class Operation>
std::shared_ptr<Operation> ContentUpdater::Start(Advance<Operation> advance, Completed<Operation> completed) {
    const auto operation = std::make_shared<Operation>();
    _running.emplace_back([operation, advance = std::move(advance), completed = std::move(completed)]() mutable {
        bool finished = false;
        const bool sound = Guarded([&] { finished = advance(*operation); });
        if (sound && !finished) return false;

        advance = nullptr;  // Its transfers and unfinished files must be gone before anyone can start others.
        operation->status = sound ? OperationStatus::Succeeded : OperationStatus::Failed;
        if (sound) operation->progress = 1;
        if (completed) Guarded([&] { completed(*operation); });
        return true;
    });
    return operation;
}

template <class Operation>
void ContentUpdater::Fetch(std::string file, uint64_t maxSize, Callback<Operation&, ByteView> use,
                           Completed<Operation> completed) {
    auto advance = [=, this, transfer = std::shared_ptr<HttpsTransfer>()](Operation& operation) mutable {
        if (!transfer) transfer = HttpsClient::Current().Start(RequestFor(file, maxSize));
        if (!HasArrived(*transfer)) return false;
        use(operation, transfer->Body());
        return true;
    };
    Start<Operation>(std::move(advance), std::move(completed));
}

void ContentUpdater::Initialize(Completed<ContentOperation> completed) {
    const auto advance = [](ContentOperation&) {
        ContentStore::Current().Manifest();
        return true;
    };
    Start<ContentOperation>(advance, std::move(completed));
}

void ContentUpdater::CheckVersion(Completed<VersionCheck> completed, InstalledRelease installed) {
    const auto compare = [installed](VersionCheck& check, ByteView file) {
        ContentStore& store = ContentStore::Current();
        check.offered = ContentVersion::Read(file, store.PublicKey());
        check.installed = installed;
        check.refused = WasRefused(check.offered.number);
        const uint64_t offered = check.offered.number, lowest = store.Lowest(installed);
        const uint64_t installedNumber = store.Manifest().version;
        // It may be an old release served again. The installed one is kept as when nothing is newer, so its own bundles
        // are still checked.
        if (offered < lowest) {
            return LogError(Format(lowest == installedNumber
                                       ? "The server offers content {0}, which is older than the installed {1}"
                                       : "The server offers content {0}, which is older than {1}, which has run here",
                                   offered, lowest));
        }
        // A release for this build may have been packed before the unusable one, or numbered as it: it is still the
        // only one that can run.
        if (installed == InstalledRelease::Unusable || offered > installedNumber) {
            check.downloadSize = static_cast<int64_t>(check.offered.manifestSize);
        }
    };
    _newer = {};
    Fetch<VersionCheck>(std::string(ContentVersion::FileName), ContentVersion::MaxFileSize, compare,
                        std::move(completed));
}

void ContentUpdater::DownloadManifest(const VersionCheck& check, Completed<ContentOperation> completed) {
    const auto keep = [this, number = check.offered.number, installed = check.installed](ContentOperation&,
                                                                                         ByteView file) {
        if (ContentManifest::Read(file, ContentStore::PublicKey()).version != number) {
            throw DataError(Format("The manifest of content {0} is that of another release", number));
        }
        // Then the installed release is kept as when nothing is newer.
        if (WasRefused(number, file)) return Refuse(number, file);
        _newer = {.manifestFile = Bytes(file), .installed = installed};
    };
    Fetch<ContentOperation>(check.offered.ManifestFileName(), check.offered.manifestSize, keep, std::move(completed));
}

void ContentUpdater::QuerySize(Completed<SizeQuery> completed) {
    auto advance = [this, newer = std::exchange(_newer, {}),
                    audit = std::shared_ptr<BundleAudit>()](SizeQuery& query) mutable {
        ContentStore& store = ContentStore::Current();
        if (!audit) {
            audit = std::make_shared<BundleAudit>(
                newer.manifestFile.empty() ? store.Manifest().bundles
                                           : ContentManifest::Read(newer.manifestFile, store.PublicKey()).bundles);
        }
        if (!audit->Advance()) return false;

        if (newer.manifestFile.empty() && audit->Lacking().empty()) {
            store.DeleteUnusedFiles();  // The run that installed this release may have been killed before it could.
        } else if (audit->Lacking().empty() && !Install(newer.manifestFile, newer.installed)) {
            // The installed release stays, so it is its own bundles that may want mending.
            newer = {};
            audit = nullptr;
            return false;
        }
        query.changed = audit->Lacking();
        for (const Bundle& bundle : query.changed) query.downloadSize += static_cast<int64_t>(bundle.fingerprint.size);
        if (!query.changed.empty()) {
            query.manifestFile = std::move(newer.manifestFile);
            query.installed = newer.installed;
        }
        return true;
    };
    Start<SizeQuery>(std::move(advance), std::move(completed));
}

std::shared_ptr<const ContentOperation> ContentUpdater::Download(SizeQuery query,
                                                                 Completed<ContentOperation> completed) {
    const auto requestFor = [this](const Bundle& bundle) {
        return RequestFor(bundle.FileName(), bundle.fingerprint.size);
    };
    auto advance = [this, downloads = std::make_shared<BundleDownloads>(std::move(query.changed), requestFor),
                    newer = std::move(query.manifestFile), installed = query.installed](ContentOperation& operation) {
        const bool finished = downloads->Advance();
        operation.progress = downloads->Progress();
        if (finished && !newer.empty()) Install(newer, installed);
        return finished;
    };
    return Start<ContentOperation>(std::move(advance), std::move(completed));
}

HttpsRequest ContentUpdater::RequestFor(std::string_view file, uint64_t maxSize) const {
    std::string url = _addressHook ? _addressHook(file) : _baseUrl + std::string(file);
    if (_logging) fmt::print("Downloading {}\n", url);
    return {.url = std::move(url), .stallSeconds = StallSeconds, .maxBodyBytes = maxSize};
}

// A game that cannot run here would only take the place of one that runs, or of one whose bundles could be mended, as a
// release packed against another build of the runtime under the same version of the app.
bool ContentUpdater::Install(ByteView manifestFile, InstalledRelease installed) const {
    ContentStore& store = ContentStore::Current();
    if (_gameCheck) {
        const ContentManifest release = ContentManifest::Read(manifestFile, store.PublicKey());
        if (!_gameCheck(release)) {
            Refuse(release.version, manifestFile);
            return false;
        }
    }
    store.Install(manifestFile, installed);
    return true;
}

// Operations that are started meanwhile join the end of the list, and wait for the next frame.
void ContentUpdater::AdvanceAll() {
    for (size_t left = _running.size(), at = 0; left > 0; --left) {
        if (_running[at]()) {
            _running.erase(_running.begin() + static_cast<ptrdiff_t>(at));
        } else {
            ++at;
        }
    }
}

}  // namespace Mirel::Platform

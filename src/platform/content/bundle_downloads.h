#pragma once

#include <list>
#include <vector>

#include "platform/base/files.h"
#include "platform/content/content_manifest.h"
#include "platform/net/https_transfer.h"

namespace Mirel::Platform {

/// Whether the whole answer to a download is there. Throws an `IoError` with the reason when it never will be.
bool HasArrived(const HttpsTransfer& transfer);

/// Streams bundles to the disk, a few at a time. Each takes its place only when it has proved to be what was signed;
/// destroying this cancels the unfinished ones.
class BundleDownloads {
public:
    BundleDownloads(std::vector<Bundle> bundles, Delegate<HttpsRequest(const Bundle&)> requestFor);

    /// Answers whether all bundles are in place. Throws at the first one that fails.
    bool Advance();

    /// The share of the bytes that has arrived.
    float Progress() const;

private:
    struct Download {
        Download(const Bundle& wanted, HttpsRequest request);

        const Bundle& bundle;
        FileDraft file;
        Fingerprinter received;
        std::shared_ptr<HttpsTransfer> transfer;
    };

    const std::vector<Bundle> _bundles;
    Delegate<HttpsRequest(const Bundle&)> _requestFor;
    size_t _next = 0;
    std::list<Download> _active;
    uint64_t _totalBytes = 0;
    uint64_t _finishedBytes = 0;
};

}  // namespace Mirel::Platform

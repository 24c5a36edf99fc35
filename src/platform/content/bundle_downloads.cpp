/*
 * Downloads bundles in the order of the list, at most four at once. Each piece received goes both
 * to a draft file and to a running fingerprint, and the draft is committed only when the transfer
 * has succeeded and the fingerprint matches the manifest's. Advance has to be called until it
 * answers true: each call settles what has finished, throws for a failure and fills the free
 * places.
 */
#include "platform/content/bundle_downloads.h"

#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/content/content_store.h"
#include "platform/net/https_client.h"

namespace Mirel::Platform {

namespace {

constexpr size_t MaxAtOnce = 4;

std::string WhyItFailed(const HttpsTransfer& transfer) {
    if (!transfer.ErrorText().empty()) return transfer.ErrorText();
    if (transfer.State() == HttpsState::Finished) return Format("the server answered {0}", transfer.Status());
    return transfer.State() == HttpsState::TimedOut ? "the server does not answer" : "the connection failed";
}

}  // namespace

bool HasArrived(const HttpsTransfer& transfer) {
    if (transfer.IsDone() && !transfer.Succeeded()) {
        throw IoError(Format("Cannot download {0}: {1}", transfer.Request().url, WhyItFailed(transfer)));
    }
    return transfer.IsDone();
}

// The sink keeps this object's address and the object refers to its bundle, so neither may move;
// the list and the constant vector see to that.
BundleDownloads::Download::Download(const Bundle& wanted, HttpsRequest request)
    : bundle(wanted), file(ContentStore::Current().PathOf(wanted)) {
    request.sink = [this](ByteView piece) {
        file.Append(piece);
        received.Add(piece);
        return true;
    };
    transfer = HttpsClient::Current().Start(std::move(request));
}

BundleDownloads::BundleDownloads(std::vector<Bundle> bundles, Delegate<HttpsRequest(const Bundle&)> requestFor)
    : _bundles(std::move(bundles)), _requestFor(std::move(requestFor)) {
    for (const Bundle& bundle : _bundles) _totalBytes += bundle.fingerprint.size;
}

bool BundleDownloads::Advance() {
    // The good ones first, so that they are kept when another has failed in the same frame.
    _active.remove_if([this](Download& download) {
        // Finish is reached only after success, so a partial file is not judged. A download that
        // does not match stays in the list, where the loop below throws for it.
        if (!download.transfer->Succeeded() || download.received.Finish() != download.bundle.fingerprint) return false;
        download.file.Commit();
        _finishedBytes += download.bundle.fingerprint.size;
        return true;
    });
    for (const Download& download : _active) {
        if (HasArrived(*download.transfer)) {
            throw DataError(Format("The bundle {0} is not the one in the manifest", download.bundle.name));
        }
    }
    for (; _next < _bundles.size() && _active.size() < MaxAtOnce; ++_next) {
        _active.emplace_back(_bundles[_next], _requestFor(_bundles[_next]));
    }
    return _active.empty();
}

// With bundles of 100 and 300 bytes, the first in place and 60 bytes of the second received, this
// is 160 / 400 = 0.4. With no bytes to load it is 1.
float BundleDownloads::Progress() const {
    uint64_t arrived = _finishedBytes;
    for (const Download& download : _active) arrived += download.received.Size();
    return DivideOr(static_cast<float>(arrived), static_cast<float>(_totalBytes), 1);
}

}  // namespace Mirel::Platform

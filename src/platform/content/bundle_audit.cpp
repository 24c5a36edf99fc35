#include "platform/content/bundle_audit.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/content/content_store.h"

namespace Mirel::Platform {

namespace {

constexpr uint64_t PieceSize = 256 << 10;
constexpr int PiecesPerFrame = 32;

// A file that cannot be read is as good as one that ends here: either way it has to be fetched again.
Bytes ReadPiece(const Bundle& bundle, uint64_t offset) {
    try {
        return ReadFilePart(ContentStore::Current().PathOf(bundle), offset, PieceSize);
    } catch (const IoError&) {
        return {};
    }
}

}  // namespace

bool BundleAudit::Advance() {
    for (int pieces = 0; pieces < PiecesPerFrame && _next < _bundles.size(); ++pieces) {
        const Bundle& bundle = _bundles[_next];
        const Bytes piece = ReadPiece(bundle, _read.Size());
        _read.Add(piece);
        if (piece.size() == PieceSize && _read.Size() <= bundle.fingerprint.size) continue;

        const bool intact = _read.Finish() == bundle.fingerprint;
        if (!intact && std::ranges::count(_lacking, bundle.fingerprint, &Bundle::fingerprint) == 0) {
            _lacking.push_back(bundle);
        }
        ++_next;
    }
    return _next == _bundles.size();
}

}  // namespace Mirel::Platform

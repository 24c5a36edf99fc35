#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/base/crypto.h"

namespace Mirel::Platform {

/// What some bytes must be for them to be used.
struct Fingerprint {
    uint64_t size = 0;
    std::string sha256;  ///< In lower-case hexadecimal.

    static Fingerprint Of(ByteView bytes);
    bool operator==(const Fingerprint&) const = default;
};

/// Takes the fingerprint of bytes that come piece by piece.
class Fingerprinter {
public:
    void Add(ByteView piece) {
        _hash.Add(piece);
        _size += piece.size();
    }

    uint64_t Size() const { return _size; }

    /// The fingerprint of all the pieces. It then starts afresh.
    Fingerprint Finish() { return {std::exchange(_size, 0), ToLower(ToHex(_hash.Finish()))}; }

private:
    Sha256 _hash;
    uint64_t _size = 0;
};

inline Fingerprint Fingerprint::Of(ByteView bytes) {
    Fingerprinter fingerprinter;
    fingerprinter.Add(bytes);
    return fingerprinter.Finish();
}

}  // namespace Mirel::Platform

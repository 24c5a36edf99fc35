#pragma once

#include "platform/base/text.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// Whole buffers to and from gzip. Any thread.
class UtilsZip {
public:
    static constexpr size_t MaxDecompressedSize = size_t{64} << 20;

    static Bytes CompressBytes(ByteView bytes);

    /// Throws `DataError` unless `bytes` begins with a complete stream that stays within `MaxDecompressedSize`.
    static Bytes Decompress(ByteView bytes);
};

}  // namespace MirelSDK

/*
 * Packs and unpacks whole buffers as gzip through zlib. Both directions set up a stream, then
 * share Pump, which calls the given step with a fixed chunk until the stream ends.
 */
#include "sdk/codec/utils_zip.h"

#include <array>
#include <new>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/base/errors.h"
#include "platform/base/scope_exit.h"

namespace MirelSDK {

namespace {

constexpr int Level = 6;
constexpr int MemoryLevel = 8;
// Adding 16 to the window bits makes zlib use the gzip wrapper instead of its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;

// Feeds all of `input` through `step`, which is `deflate` or `inflate`, to the end of the stream.
Bytes Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, ByteView input, size_t limit) {
    // avail_in is a uInt, so a larger size would be cut short silently.
    if (!std::in_range<uInt>(input.size())) throw RangeError("Too many bytes for one gzip stream");
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    Bytes output;
    std::array<char, 32768> chunk;
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        result = step(&stream, flush);
        // Input that stops early ends here too: once inflate can make no progress it returns
        // Z_BUF_ERROR, so the loop cannot spin.
        if (result != Z_OK && result != Z_STREAM_END) throw DataError("The data is not a complete gzip stream");
        // Checked before the append, so output never grows past the limit.
        if (stream.total_out > limit) throw DataError("The gzip stream unpacks to more than 64 MiB");
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    return output;
}

}  // namespace

Bytes UtilsZip::CompressBytes(ByteView bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Level, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // Placed after the successful init, so the stream is freed even when Pump throws.
    const ScopeExit end([&] { deflateEnd(&stream); });
    return Pump(stream, &deflate, Z_FINISH, bytes, Bytes::npos);
}

Bytes UtilsZip::Decompress(ByteView bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw std::bad_alloc();
    const ScopeExit end([&] { inflateEnd(&stream); });
    return Pump(stream, &inflate, Z_NO_FLUSH, bytes, MaxDecompressedSize);
}

}  // namespace MirelSDK

/*
 * Decode reads only the two sides from the PNG's header and keeps the file's bytes as they came,
 * so damage further on goes unnoticed here.
 */
#include "platform/media/texture.h"

#include "platform/engine/engine.h"

namespace Mirel::Platform {

namespace {

// Every PNG starts with its signature and a header chunk, whose first two numbers are the width and the height.
constexpr ByteView PngStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr uint32_t LongestSide = 16384;

struct BuiltInTextures {
    std::shared_ptr<Texture> white = std::make_shared<Texture>(4, 4, Bytes());
};

int ReadSide(const AssetFile& file, size_t offset) {
    uint32_t side = 0;
    // The highest byte comes first: 0, 0, 1, 44 give 300. Without the cast, a char from 0x80 up
    // could be sign-extended and spoil the higher bits.
    for (const char byte : ByteView(file.bytes).substr(offset, 4)) side = side << 8 | static_cast<uint8_t>(byte);
    if (side == 0 || side > LongestSide) throw DataError(file.path + ": the picture is empty or too large");
    return static_cast<int>(side);
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(AssetFile file) {
    // The 8 further bytes hold both sides, so ReadSide finds 4 bytes at either offset.
    if (!file.bytes.starts_with(PngStart) || file.bytes.size() < PngStart.size() + 8) {
        throw DataError(file.path + ": not a PNG picture");
    }
    const int width = ReadSide(file, PngStart.size());
    const int height = ReadSide(file, PngStart.size() + 4);
    return std::make_shared<Texture>(width, height, std::move(file.bytes));
}

std::shared_ptr<Texture> Texture::White() { return Engine::Current().State<BuiltInTextures>().white; }

}  // namespace Mirel::Platform

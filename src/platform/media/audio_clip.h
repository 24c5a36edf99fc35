#pragma once

#include "platform/engine/asset.h"

namespace Mirel::Platform {

/// A sound, kept as its file holds it. It knows its length from the file's headers; decoding is left to the host.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view Extensions[] = {".wav", ".mp3"};
    /// The bytes decide the format, not the extension.
    static std::shared_ptr<AudioClip> Decode(AssetFile file);

    AudioClip(Bytes encoded, float length) : _encoded(std::move(encoded)), _length(length) {}

    const Bytes& Encoded() const { return _encoded; }
    /// In seconds.
    float Length() const { return _length; }

private:
    Bytes _encoded;
    float _length;
};

}  // namespace Mirel::Platform

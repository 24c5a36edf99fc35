#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/fingerprint.h"

// The files of one release of the content, as a server holds them:
//
//     version              signed: the number of the release and the size of its manifest
//     <number>.manifest    signed: the bundles, and where each asset lies in them
//     <sha256>.bundle      assets, end to end
//
// A signed file is a JSON document after one line with its Ed25519 signature in Base64. Bundles are named by their
// digest, so releases share the ones that did not change, and nothing that a manifest says ever becomes a file name.
//
// Reading throws `DataError` for a file that is malformed or that the key's owner did not sign.

namespace Mirel::Platform {

/// The folder name under which content for this platform is kept.
inline constexpr std::string_view ContentPlatformName = "Android";

/// The built-in resource with the public key, in Base64.
inline constexpr std::string_view ContentKeyResource = "Config/ContentKey";

struct Bundle {
    std::string name;  ///< For messages only.
    Fingerprint fingerprint;

    std::string FileName() const { return fingerprint.sha256 + ".bundle"; }
};

/// Which release a server offers.
struct ContentVersion {
    static constexpr std::string_view FileName = "version";
    static constexpr uint64_t MaxFileSize = 4096;

    uint64_t number = 0;
    uint64_t manifestSize = 0;

    std::string ManifestFileName() const { return std::to_string(number) + ".manifest"; }

    static ContentVersion Read(ByteView file, ByteView publicKey);
    Bytes Write(ByteView privateKey) const;
};

/// Everything in one release.
struct ContentManifest {
    /// Each asset has a fingerprint of its own, so that it can be checked without reading the rest of its bundle.
    struct Entry {
        size_t bundle = 0;
        uint64_t offset = 0;
        Fingerprint fingerprint;
    };

    uint64_t version = 0;  ///< Later releases have higher numbers; 0 stands for no content at all.
    std::vector<Bundle> bundles;
    std::map<std::string, Entry, std::less<>> assets;

    static ContentManifest Read(ByteView file, ByteView publicKey);
    Bytes Write(ByteView privateKey) const;
};

}  // namespace Mirel::Platform

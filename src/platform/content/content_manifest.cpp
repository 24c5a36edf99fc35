#include "platform/content/content_manifest.h"

#include <limits>

#include <boost/json.hpp>

#include "platform/base/crypto.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/signature.h"

namespace Mirel::Platform {

namespace json = boost::json;

namespace {

// The size of a download is reported as a signed number.
constexpr uint64_t LargestDownload = std::numeric_limits<int64_t>::max();

Bytes Seal(const json::object& document, ByteView privateKey) {
    const std::string text = json::serialize(document);
    return ToBase64(Sign(text, privateKey)) + '\n' + text;
}

JsonNode Unseal(ByteView file, ByteView publicKey, const std::string& name) {
    constexpr size_t LineLength = (SignatureSize + 2) / 3 * 4;
    const auto isSigned = [&] {
        try {
            return IsSignedBy(file.substr(LineLength + 1), FromBase64(file.substr(0, LineLength)), publicKey);
        } catch (const DataError&) {
            return false;
        }
    };
    if (file.find('\n') != LineLength || !isSigned()) throw DataError(name + ": the signature is not valid");
    return JsonNode::Parse(file.substr(LineLength + 1), name);
}

Fingerprint ReadFingerprint(const JsonNode& node) {
    Fingerprint fingerprint{node.At("size").As<uint64_t>(), node.At("sha256").As<std::string>()};
    const std::string& digest = fingerprint.sha256;
    if (digest.size() != 64 || digest.find_first_not_of("0123456789abcdef") != std::string::npos) {
        node.At("sha256").Fail("expected a SHA-256 digest");
    }
    return fingerprint;
}

}  // namespace

ContentVersion ContentVersion::Read(ByteView file, ByteView publicKey) {
    const JsonNode document = Unseal(file, publicKey, "The content version");
    const ContentVersion version{document.At("number").As<uint64_t>(), document.At("manifestSize").As<uint64_t>()};
    if (version.manifestSize > LargestDownload) document.Fail("the manifest is too large");
    return version;
}

Bytes ContentVersion::Write(ByteView privateKey) const {
    return Seal({{"number", number}, {"manifestSize", manifestSize}}, privateKey);
}

ContentManifest ContentManifest::Read(ByteView file, ByteView publicKey) {
    const JsonNode document = Unseal(file, publicKey, "The content manifest");
    ContentManifest manifest{.version = document.At("version").As<uint64_t>()};
    uint64_t room = LargestDownload;
    for (const JsonNode& bundle : document.At("bundles").Items()) {
        manifest.bundles.push_back({bundle.At("name").As<std::string>(), ReadFingerprint(bundle)});
        const uint64_t size = manifest.bundles.back().fingerprint.size;
        if (size > room) bundle.Fail("the bundles are too large");
        room -= size;
    }
    for (const auto& [path, node] : document.At("assets").Members()) {
        Entry entry{node.At("bundle").As<uint32_t>(), node.At("offset").As<uint64_t>(), ReadFingerprint(node)};
        if (!IsContainedPath(path)) node.Fail("the path leaves the content");
        if (entry.bundle >= manifest.bundles.size()) node.Fail("there is no such bundle");
        const uint64_t bundleSize = manifest.bundles[entry.bundle].fingerprint.size;
        if (entry.offset > bundleSize || entry.fingerprint.size > bundleSize - entry.offset) {
            node.Fail("the asset lies outside its bundle");
        }
        manifest.assets.emplace(path, std::move(entry));
    }
    return manifest;
}

Bytes ContentManifest::Write(ByteView privateKey) const {
    json::array bundleList;
    for (const auto& [name, fingerprint] : bundles) {
        bundleList.push_back({{"name", name}, {"size", fingerprint.size}, {"sha256", fingerprint.sha256}});
    }
    json::object assetTable;
    for (const auto& [path, entry] : assets) {
        assetTable[path] = {{"bundle", entry.bundle},
                            {"offset", entry.offset},
                            {"size", entry.fingerprint.size},
                            {"sha256", entry.fingerprint.sha256}};
    }
    return Seal({{"version", version}, {"bundles", bundleList}, {"assets", assetTable}}, privateKey);
}

}  // namespace Mirel::Platform

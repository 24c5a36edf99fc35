/*
 * Packs assets into releases and either puts them straight into the device's data or publishes
 * them for download. Both ways share one key and one version counter, so an install followed by a
 * publish gives versions 1 and 2.
 */
#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/signature.h"
#include "platform/content/content_store.h"
#include "tests/support/test_app.h"
#include "tools/packer/pack.h"

namespace Mirel::Testing {

using namespace Platform;

const std::string& TestApp::ContentKey() {
    if (_contentKey.empty()) {
        _contentKey = Packer::Secrets::Generate().contentKey;
        // The app's resources get just the public half.
        WriteResource(std::string(ContentKeyResource) + ".txt", ToBase64(PublicKeyOf(_contentKey)));
    }
    return _contentKey;
}

void TestApp::InstallContent(const ContentFiles& files) {
    for (const auto& [path, bytes] : files) _installedContent[path] = bytes;
    // Packs everything installed so far, not just `files`, because the new manifest takes the
    // place of the old one.
    const Packer::Release release(_installedContent, ++_contentVersion, ContentKey());
    const auto folder = DataFolder() / "content";
    // Bundles go first, so that they are in place when the manifest arrives.
    release.WriteBundles(folder);
    if (_engine) {
        _engine->MakeCurrent();
        ContentStore::Current().Install(release.ManifestFile());
    } else {
        WriteFile(folder / "manifest", release.ManifestFile());
    }
}

std::filesystem::path TestApp::PublishContent(const ContentFiles& files) {
    const auto folder = Packer::ReleaseFolder(ContentFolder(), device->facts.appVersion);
    Packer::Release(files, ++_contentVersion, ContentKey()).Publish(folder);
    return folder;
}

}  // namespace Mirel::Testing

/*
 * Assembles genuine and forged releases of the game for the soak phones. Each release joins the
 * built game library with the source tree's assets, takes the next edition number and lands in the
 * temporary folder that the server serves. A forgery goes the same way, but has its bytes patched
 * and is packed with a throwaway key, which the public key written into a phone's app does not
 * match.
 */
#include "tests/soak/publisher.h"

#include <cstring>

#include "framework/loading/hot_update_load.h"
#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/signature.h"
#include "platform/content/content_store.h"
#include "tests/support/test_pointer.h"
#include "tools/packer/pack.h"

namespace Mirel::Soak {

using namespace Platform;
using namespace std::string_view_literals;
using Testing::ContentFiles;

namespace {

constexpr auto View = "Assets/Res/Panel/SamplePanel.template";

// Patches in place, so both texts must be equally long. Each search starts again from the front,
// so `forged` must not contain `genuine`, or the loop would never end.
void Overwrite(Bytes& file, std::string_view genuine, std::string_view forged) {
    while (void* found = memmem(file.data(), file.size(), genuine.data(), genuine.size())) {
        forged.copy(static_cast<char*>(found), genuine.size());
    }
}

}  // namespace

Publisher::Publisher() : _key(Packer::Secrets::Generate().contentKey) { Release(); }

void Publisher::BeTrustedBy(Phone& phone) const {
    phone.app.WriteResource(std::string(ContentKeyResource) + ".txt", ToBase64(PublicKeyOf(_key)));
}

void Publisher::Release() { Publish(NextEdition(), _key); }

void Publisher::ReleaseForgery() {
    ContentFiles files = NextEdition();
    for (auto& [path, bytes] : files) Forge(bytes);
    Publish(files, Packer::Secrets::Generate().contentKey);
}

void Publisher::Forge(Bytes& file) {
    Overwrite(file, "\0GameTool\0"sv, "\0FakeTool\0"sv);
    Overwrite(file, "txt_label", "txt_faked");
}

bool Publisher::IsForgeryRunning() {
    const auto& game = Framework::HotUpdateLoad::HotUpdateAss();
    return game && (game->GetType("FakeTool") || Testing::FindActive("txt_faked"));
}

ContentFiles Publisher::NextEdition() {
    ContentFiles files = Packer::GameAssets(ReadFile(Testing::BuildFolder() / "lib/libjournal_game.so"));
    files.merge(Packer::ReadAssetFiles(Testing::SourceFolder() / "assets/content"));
    // Edition 3 gets three extra newlines, so the view's bytes differ from one edition to the
    // next.
    files.at(View).append(++_edition, '\n');
    // Editions 1 to 5 give 0, 1, 1, 2, 2, so the file's name changes only with the even ones.
    files[Format("Assets/Res/Dll/Android/Edition{0}.txt", _edition / 2)] = "Every other edition ships the code anew";
    return files;
}

void Publisher::Publish(const ContentFiles& files, const std::string& key) const {
    Packer::Release(files, _edition, key)
        .Publish(Packer::ReleaseFolder(Folder(), Testing::TestDevice().facts.appVersion));
}

}  // namespace Mirel::Soak

#pragma once

#include <filesystem>

#include "platform/base/text.h"
#include "tests/soak/phone.h"

namespace Mirel::Soak {

/// Releases the game as content, and knows how a forger would change it.
class Publisher {
public:
    /// Starts with one release out.
    Publisher();

    /// What the server serves.
    const std::filesystem::path& Folder() const { return _folder.Path(); }
    /// Builds the phone's app with this publisher's public key.
    void BeTrustedBy(Phone& phone) const;

    void Release();
    /// A forged release, signed with another key, stands in place of the latest one until the next.
    void ReleaseForgery();

    /// Changes the game's code and its view wherever they are in `file`, so that both still work.
    static void Forge(Platform::Bytes& file);
    /// Whether the running app has loaded code or shows a view that was forged.
    static bool IsForgeryRunning();

private:
    Testing::ContentFiles NextEdition();
    void Publish(const Testing::ContentFiles& files, const std::string& key) const;

    Testing::TemporaryFolder _folder;
    std::string _key;
    uint64_t _edition = 0;
};

}  // namespace Mirel::Soak

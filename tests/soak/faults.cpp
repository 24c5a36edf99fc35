/*
 * Turns throws of the dice into trouble for a phone, the server or the published content, and
 * later undoes what would otherwise last. `Strike` picks a fault, applies it and returns words for
 * the story, while `Heal` clears the switches, the injected faults, a forged release and the
 * obstacles on disk. Clock jumps, expired tokens, forged installed files and forced saves are not
 * undone, so the app has to cope with them itself.
 */
#include "tests/soak/faults.h"

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "tests/support/test_network.h"

namespace Mirel::Soak {

using namespace Platform;
using Sandbox::Fault;
namespace fs = std::filesystem;

namespace {

// Collects the paths before anything is changed, so callers may rewrite files without disturbing
// the walk through the folders. Folders that merely carry a bundle's name, such as the obstacles
// made below, are left out.
std::vector<fs::path> BundlesIn(const fs::path& folder) {
    std::vector<fs::path> bundles;
    if (!fs::exists(folder)) return bundles;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".bundle") bundles.push_back(entry.path());
    }
    return bundles;
}

}  // namespace

std::string Faults::Strike(Phone& phone) {
    // One strike in three throws among all 20 kinds, the others take one of the three favourites.
    // Kinds 14 to 19 have no case of their own and spoil requests, so a throw among all kinds does
    // that 6 times in 20.
    switch (_dice.OneIn(3) ? _dice.Below(Kinds) : _favourites.at(_dice.Below(_favourites.size()))) {
        case 0:
        case 1:
            phone.app.device->online = false;
            return "goes offline";
        case 2:
            phone.disk->full = true;
            return "has a full disk";
        case 3:
        case 4:
            phone.disk->commitsLeft = 1 + _dice.Below(6);
            return Format("has room for {0} more writes", phone.disk->commitsLeft.load());
        case 5:
            phone.app.network->latencySeconds = _dice.Pick({0.3, 1.0, 4.0});
            return "gets a slow line";
        case 6:
        case 7:
            _server.ExpireAccessTokens();
            return "has its token expire";
        case 8:
            return JumpClock(phone);
        case 9:
            _publisher.Release();
            // The new release takes the place of a forged one, so `Heal` has no forgery left to
            // replace.
            _forgeryIsOut = false;
            return _dice.OneIn(2) ? BlockDownloads(phone) : "is offered an update";
        case 10:
            _publisher.ReleaseForgery();
            _forgeryIsOut = true;
            return "is offered a forged update";
        case 11:
            _publisher.Release();
            // The release itself is intact; up to eight content answers are altered on their way
            // to the phone.
            _server.Inject(
                {.request = "/content/", .kind = Fault::Alter, .times = 8, .alter = [](Sandbox::HttpAnswer& answer) {
                     Publisher::Forge(answer.body);
                 }});
            return "is offered an update that is forged on the way";
        case 12:
            return ForgeInstalledContent(phone);
        case 13:
            return ForceOlderSave();
        default:
            return SpoilRequests();
    }
}

void Faults::Heal(Phone& phone) {
    phone.app.device->online = true;
    phone.app.network->latencySeconds = 0;
    phone.disk->full = false;
    // Zero lifts the limit on writes, whereas a strike sets it to between 1 and 6.
    phone.disk->commitsLeft = 0;
    _server.ClearFaults();
    // A forged release would stay on offer, so it is replaced by a proper one, and only if one is
    // out.
    if (std::exchange(_forgeryIsOut, false)) _publisher.Release();
    for (const fs::path& obstacle : std::exchange(_obstacles, {})) {
        // The place may have been cleared or taken by a file since, and only a folder is removed.
        if (fs::is_directory(obstacle)) fs::remove_all(obstacle);
    }
}

std::string Faults::SpoilRequests() {
    using Way = std::pair<Fault::Kind, const char*>;
    const auto [kind, fate] = _dice.Pick<Way>({{Fault::Disconnect, "dropped"},
                                               {Fault::Silence, "met with silence"},
                                               {Fault::Status, "met with status 500"},
                                               {Fault::LoseAnswer, "done, and the answer lost"},
                                               {Fault::CutBody, "done, and the answer cut"},
                                               {Fault::Repeat, "done twice"}});
    // "UpdateUserData" is listed twice, which doubles its chance to 2 in 10.
    const char* request = _dice.Pick({"", "/content/", "SignIn", "GetUserData", "CreateUserData", "UpdateUserData",
                                      "UpdateUserData", "PrepareOrder", "VerifyOrder", "FinishOrder"});
    const int times = 1 + _dice.Below(3);
    _server.Inject({.request = request, .kind = kind, .times = times});
    return Format("will have {0} of \"{1}*\" {2}", times, request, fate);
}

std::string Faults::JumpClock(Phone& phone) {
    const int hours = _dice.Pick({-24 * 400, -25, -1, 1, 25, 24 * 400});
    phone.app.clock->SetUtc(phone.app.clock->UtcNow() + std::chrono::hours(hours));
    return Format("has its clock moved by {0} h", hours);
}

// No file can be put where a folder with something in it stands.
std::string Faults::BlockDownloads(Phone& phone) {
    for (const fs::path& bundle : BundlesIn(_publisher.Folder())) {
        const fs::path place = phone.app.DataFolder() / "content" / bundle.filename();
        // A bundle that is already stored, or already blocked, is left as it is.
        if (fs::exists(place)) continue;
        fs::create_directories(place / "obstacle");
        _obstacles.push_back(place);
    }
    return "is offered an update that it cannot store";
}

std::string Faults::ForgeInstalledContent(Phone& phone) {
    for (const fs::path& bundle : BundlesIn(phone.app.DataFolder())) {
        Bytes bytes = ReadFile(bundle);
        Publisher::Forge(bytes);
        WriteFile(bundle, bytes);
    }
    return "has the content on its disk forged";
}

std::string Faults::ForceOlderSave() {
    const auto players = _server.Players();
    if (players.empty() || !players.front().profile) return "has no save for support to see";
    // The current document becomes the new backup and the one kept before is forced. The first
    // time there is none, so the player gets the current document again, under a higher version.
    const std::string older = std::exchange(_backup, players.front().profile->document);
    _server.EditPlayer(players.front().id, [&](Sandbox::Player& player) {
        // The version jumps well ahead of the server's, for example from 7 to 1007.
        player.profile = {older.empty() ? _backup : older, player.profile->version + 1000, true};
    });
    // Must follow the edit, because the ledger reads the forced copy from the server.
    _ledger.NoteForcedCopy();
    return "has a save forced on it by support";
}

}  // namespace Mirel::Soak

/*
 * Compares the deeds in each phone's save and in the server's save with what was there before, and
 * throws as soon as some vanish without a permitted reason. `Watch` hooks into a phone's signals,
 * and each phone has a page of what its save must contain. Deeds dropped for a permitted reason
 * are recorded as given up, which `CheckPurchases` later accepts in place of a delivery.
 */
#include "tests/soak/ledger.h"

#include <algorithm>

#include "platform/base/format.h"
#include "proto/profile.pb.h"
#include "sandbox/packages/simulated_store.h"
#include "sdk/profile/profile_hub.h"

namespace Mirel::Soak {

using namespace Platform;
using MirelSDK::Profile::LocalProfile;
using MirelSDK::Profile::ProfileHub;

namespace {

void RequireNone(const Save& deeds, const Phone& phone, std::string_view complaint) {
    if (deeds.empty()) return;
    // Names the first deed and counts the rest, so three deeds read as the first "and 2 more".
    throw Violation(
        Format("{0} {1}: \"{2}\" and {3} more", phone.name, complaint, deeds.begin()->first, deeds.size() - 1));
}

// A delivery after the store has closed the transaction finds no id.
Save DeliveredAgain(Save save) {
    // What remains are the deeds counted other than once, and a paid deed without an id, which is
    // a fault even if it occurs once.
    std::erase_if(save, [](const auto& entry) { return entry.second == 1 && entry.first != PaidDeed; });
    return save;
}

}  // namespace

void Ledger::Watch(Phone& phone) {
    phone.onLaunched.Add([this, &phone] {
        Page& page = _pages[&phone];
        // Forgetting the loaded save makes the first check of the new run compare with the flushed
        // one.
        page.loaded.reset();
        page.choseServer = false;
    });
    phone.onLog.Add([this, &phone](std::string_view line) { ReadLog(_pages[&phone], line); });
    phone.onPaused.Add([this, &phone] { NotePause(phone); });
    phone.onFrame.Add([this, &phone] {
        if (!phone.HasProfile()) return;
        for (const auto& payment : phone.app.packages.store->Transactions()) _payments.insert(payment.id);
        CheckPhone(phone);
        CheckServer(phone);
    });
}

void Ledger::NoteChoice(Phone& phone, bool useServer) {
    if (!phone.HasProfile() || !ProfileHub::Instance().IsProfileConflict()) return;
    Page& page = _pages[&phone];
    page.choseServer = useServer;
    // Has to be read while the conflict is open. Keeping the device's save permits this phone to
    // push out precisely the deeds that the server's copy held then.
    if (!useServer) page.mayOverwrite.merge(SaveIn(ProfileHub::Instance().InConflictProfile->detail_data()));
}

void Ledger::NoteForcedCopy() {
    // Recording the new document here keeps `CheckServer` from blaming the next phone for the
    // change.
    _serverDocument = ServerProfile().value().document;
    const Save forced = SaveIn(_serverDocument);
    GiveUp(Without(_serverSave, forced));
    _forced.insert(_serverSave = forced);
}

void Ledger::NotePause(Phone& phone) {
    // With a full disk or a restart pending, the pause is not taken as a flush, so the older
    // promise stands.
    if (!phone.HasProfile() || phone.disk->full || ProfileHub::Instance().IsWaitRestart) return;
    _pages[&phone].flushed = LoadedSave();
}

void Ledger::ReadLog(Page& page, std::string_view line) {
    // A deed can be done and its save replaced within one frame.
    constexpr std::string_view Deed = "[Journal]";
    if (line.starts_with(Deed) && page.loaded) page.loaded->emplace(line.substr(Deed.size()), 1);
}

void Ledger::CheckPhone(Phone& phone) {
    Page& page = _pages[&phone];
    const ProfileHub& hub = ProfileHub::Instance();
    const bool changed = std::exchange(page.loadedVersion, hub.LocalVersion()) != hub.LocalVersion();
    // An unchanged version means there is nothing new to compare, except while a restart is
    // pending, when the save is checked each frame.
    if (page.loaded && !changed && !hub.IsWaitRestart) return;

    const Save save = LoadedSave();
    RequireNone(DeliveredAgain(save), phone, "has delivered twice");
    if (!page.loaded) {
        RequireNone(Without(page.flushed, save), phone, "has lost a flushed save");
    } else if (const Save dropped = Without(*page.loaded, save); !dropped.empty()) {
        // A forced copy explains the loss only if the app is about to restart and its save holds
        // all deeds of that copy.
        const auto isTaken = [&](const Save& forced) { return hub.IsWaitRestart && Without(forced, save).empty(); };
        // The choice is used up here, so it excuses one replacement and not the next.
        const bool allowed = std::exchange(page.choseServer, false) || std::ranges::any_of(_forced, isTaken);
        if (!allowed) RequireNone(dropped, phone, "has replaced its save unasked");
        GiveUp(dropped);
        // Without this, the next launch would be asked for deeds that were rightly dropped.
        page.flushed = Without(page.flushed, dropped);
    }
    page.loaded = save;
}

// A request reaches the server during its sender's frame, so whatever has changed there is this phone's doing.
void Ledger::CheckServer(Phone& phone) {
    const auto profile = ServerProfile();
    if (!profile || profile->document == _serverDocument) return;
    _serverDocument = profile->document;
    const Save save = SaveIn(_serverDocument);
    const Save dropped = Without(_serverSave, save);
    // If the server loses deeds A and B and the phone may overwrite only A, the complaint names B.
    RequireNone(Without(dropped, _pages[&phone].mayOverwrite), phone, "has overwritten the server's save unasked");
    GiveUp(dropped);
    _serverSave = save;
}

bool Ledger::IsSettled(Phone& phone) {
    const auto profile = ServerProfile();
    // A phone that has not loaded its save yet has no value here and so counts as unsettled.
    if (!profile || !phone.HasProfile() || _pages[&phone].loaded != _serverSave) return false;
    return std::ranges::all_of(phone.app.packages.store->Transactions(),
                               &Sandbox::SimulatedStore::Transaction::confirmed);
}

void Ledger::CheckPurchases() const {
    for (const std::string& payment : _payments) {
        const std::string deed = std::string(PaidDeed) + payment;
        if (!_serverSave.contains(deed) && !_givenUp.contains(deed)) throw Violation(payment + " was never delivered");
    }
}

std::optional<Sandbox::Player::Profile> Ledger::ServerProfile() const {
    const auto players = _server.Players();
    return players.empty() ? std::nullopt : players.front().profile;
}

}  // namespace Mirel::Soak

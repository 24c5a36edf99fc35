#pragma once

#include <optional>
#include <set>
#include <stdexcept>

#include "sandbox/server/game_server.h"
#include "tests/soak/phone.h"
#include "tests/soak/save.h"

namespace Mirel::Soak {

/// The app has broken one of its promises.
struct Violation : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Follows every deed through the phones' saves and the server's, frame by frame, and throws `Violation` unless
///
/// - a flushed save is never lost,
/// - a save is replaced only by the player's choice or a forced copy, and
/// - each paid purchase is delivered once.
class Ledger {
public:
    explicit Ledger(Sandbox::GameServer& server) : _server(server) {}

    void Watch(Phone& phone);

    /// The player is confirming a choice in the conflict that is open on that phone.
    void NoteChoice(Phone& phone, bool useServer);
    /// Support has just forced a copy on the player.
    void NoteForcedCopy();

    /// Whether the phone's save is the server's, and no payment of its own is open.
    bool IsSettled(Phone& phone);
    /// For when all is settled: everything ever paid for is in the save, or was in one that was knowingly given up.
    void CheckPurchases() const;

private:
    /// What is known of one phone.
    struct Page {
        std::optional<Save> loaded;  ///< None until this run has read its save.
        uint64_t loadedVersion = 0;
        Save flushed;  ///< What the next launch must find.
        bool choseServer = false;
        Save mayOverwrite;  ///< The server's deeds that this phone may push its own save over.
    };

    static void ReadLog(Page& page, std::string_view line);
    void CheckPhone(Phone& phone);
    void CheckServer(Phone& phone);
    void NotePause(Phone& phone);
    void GiveUp(const Save& deeds) { _givenUp.insert(deeds.begin(), deeds.end()); }
    std::optional<Sandbox::Player::Profile> ServerProfile() const;

    Sandbox::GameServer& _server;
    std::map<const Phone*, Page> _pages;
    std::string _serverDocument;
    Save _serverSave;
    std::set<Save> _forced;
    Save _givenUp;
    std::set<std::string> _payments;
};

}  // namespace Mirel::Soak

#pragma once

#include <array>

#include "tests/soak/dice.h"
#include "tests/soak/ledger.h"
#include "tests/soak/publisher.h"

namespace Mirel::Soak {

/// What the world does to a phone and to the server. Each fault answers a few words on what it did.
class Faults {
public:
    Faults(Sandbox::GameServer& server, Publisher& publisher, Ledger& ledger, Dice& dice)
        : _server(server), _publisher(publisher), _ledger(ledger), _dice(dice) {}

    /// One fault, as the dice fall.
    std::string Strike(Phone& phone);

    /// Ends the faults that last: of the phone, of the server and of the content.
    void Heal(Phone& phone);

private:
    static constexpr int Kinds = 20;

    std::string SpoilRequests();
    std::string JumpClock(Phone& phone);
    std::string BlockDownloads(Phone& phone);
    std::string ForgeInstalledContent(Phone& phone);
    std::string ForceOlderSave();

    Sandbox::GameServer& _server;
    Publisher& _publisher;
    Ledger& _ledger;
    Dice& _dice;
    /// Most faults of a story are of these kinds: a flaw that takes the same fault twice hides in an even mix.
    const std::array<int, 3> _favourites{_dice.Below(Kinds), _dice.Below(Kinds), _dice.Below(Kinds)};
    bool _forgeryIsOut = false;
    std::string _backup;  ///< A profile document that support has kept.
    std::vector<std::filesystem::path> _obstacles;
};

}  // namespace Mirel::Soak

#pragma once

#include "tests/soak/dice.h"
#include "tests/soak/ledger.h"

namespace Mirel::Soak {

/// The person who holds a phone. They know only what is on the screen, and act only by tapping it.
///
/// Throws `Violation` when the app has kept them waiting too long with neither the game nor a dialog to answer.
class Player {
public:
    /// Longer than the time-outs of one start-up put together.
    static constexpr double PatienceSeconds = 180;

    Player(Phone& phone, Ledger& ledger, Dice& dice);

    /// Answers the dialog that shows, if any, and says how; empty when there was none to answer.
    std::string_view AnswerDialog();

    /// Whether the game shows, uncovered, and is being saved.
    bool CanPlay();

private:
    bool SeesDialog();
    void Wait();

    Phone& _phone;
    Ledger& _ledger;
    Dice& _dice;
    int _framesWaited = 0;
};

}  // namespace Mirel::Soak

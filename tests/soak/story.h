#pragma once

#include "tests/soak/faults.h"
#include "tests/soak/player.h"

namespace Mirel::Soak {

/// One player's day with two phones and a server, all of it decided by a seed: a run of random moves and faults, and
/// then a quiet spell in which everything must come right.
///
/// The app's promises are checked after every frame. `Player` checks that start-up reaches the game or a dialog, and
/// `Ledger` the saves and the purchases. The story itself checks that only verified content runs, and that the engine
/// logs no error that the faults do not explain.
class Story {
public:
    /// With `withLog`, the diary holds the phones' debug logs too.
    Story(uint64_t seed, bool withLog);
    ~Story();

    /// Throws `Violation` at the first broken promise.
    void Run();

    /// What has happened so far, a line for each move.
    const std::string& Diary() const { return _diary; }

private:
    struct Seat {
        Seat(std::string name, Ledger& ledger, Dice& dice) : phone(std::move(name)), player(phone, ledger, dice) {}

        Phone phone;
        Player player;
    };

    void Connect(Phone& phone);
    void Move(Seat& seat);
    void Play(Seat& seat, std::string_view button, double patienceSeconds);
    void Settle(Seat& seat);

    void Pass(int frames);
    /// Lets time pass, answering dialogs, and says whether `done` held within `seconds`.
    bool AnswerUntil(Seat& seat, const Platform::Delegate<bool()>& done, double seconds);
    void Note(const Phone& phone, std::string_view what);

    Dice _dice;
    Publisher _publisher;
    std::shared_ptr<Testing::ManualClock> _clock = std::make_shared<Testing::ManualClock>();
    std::shared_ptr<Sandbox::GameServer> _server;
    Ledger _ledger{*_server};
    Faults _faults{*_server, _publisher, _ledger, _dice};
    Seat _seats[2]{{"A", _ledger, _dice}, {"B", _ledger, _dice}};
    std::string _diary;
};

}  // namespace Mirel::Soak

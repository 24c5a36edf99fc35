#include "tests/soak/story.h"

#include <algorithm>

#include "platform/base/format.h"
#include "tests/support/test_network.h"

namespace Mirel::Soak {

using namespace Platform;

namespace {

constexpr int Moves = 120;
constexpr int FramesPerLook = 5;

// What the engine rightly logs when the world misbehaves.
constexpr std::string_view ExpectedErrors[] = {
    "The preferences cannot be saved",
    "Cannot download",
    "Cannot replace",
    "the signature is not valid",
    "is not the one in the manifest",
    "its bundle is damaged",
    "LoadResource fail",
    "SamplePanel.template: there is no such view",
    "its assembly is not loaded",
};

void CheckErrors(Phone& phone) {
    for (const std::string& error : phone.app.TakeErrors()) {
        const auto explains = [&](std::string_view text) { return error.find(text) != std::string::npos; };
        if (std::ranges::none_of(ExpectedErrors, explains)) throw Violation(phone.name + " logs " + error);
    }
}

Sandbox::ServerSettings SettingsFor(const Publisher& publisher) {
    return {.apiSecret = std::string(Testing::TestApiSecret), .contentFolder = publisher.Folder()};
}

}  // namespace

Story::Story(uint64_t seed, bool withLog)
    : _dice(seed), _server(std::make_shared<Sandbox::GameServer>(SettingsFor(_publisher), _clock)) {
    for (Seat& seat : _seats) {
        Connect(seat.phone);
        if (withLog)
            seat.phone.onLog.Add([this, &seat](std::string_view line) { Note(seat.phone, Format("logs {0}", line)); });
    }
    _seats[1].phone.app.clock->Advance(1e-9);  // Deeds are named by their time, so the two must never read the same.
}

// A violation ends the story in the middle of a frame's checks.
Story::~Story() {
    for (Seat& seat : _seats) seat.phone.app.TakeErrors();
}

// The phones keep their default device id, so the server takes them for one player.
void Story::Connect(Phone& phone) {
    phone.app.network->server = _server;
    _publisher.BeTrustedBy(phone);
    _ledger.Watch(phone);
    phone.onFrame.Add([&phone] {
        if (Publisher::IsForgeryRunning()) throw Violation(phone.name + " runs forged content");
        CheckErrors(phone);
    });
}

void Story::Run() {
    int inHand = 0;
    for (int move = 0; move < Moves; ++move) {
        if (_dice.OneIn(12)) {
            if (!_dice.OneIn(4)) _seats[inHand].phone.SetPaused(true);
            inHand = 1 - inHand;
        }
        Move(_seats[inHand]);
        Pass(_dice.Below(8));  // So that the next move falls on any frame of what this one has started.
    }

    for (Seat& seat : _seats) {
        _faults.Heal(seat.phone);
        seat.phone.SetPaused(true);
    }
    for (Seat& seat : _seats) Settle(seat);
    _ledger.CheckPurchases();
}

void Story::Move(Seat& seat) {
    Phone& phone = seat.phone;
    phone.SetPaused(false);
    const int roll = _dice.Below(100);
    if (!phone.app.IsRunning() || roll < 7) {
        Note(phone, phone.app.IsRunning() ? "is killed and launched" : "is launched");
        phone.Launch();
        Pass(_dice.Below(60));
    } else if (roll < 13) {
        Note(phone, "is paused");
        phone.SetPaused(true);
        if (_dice.OneIn(2)) return;
        Note(phone, "is killed in the background");
        phone.Kill();
    } else if (roll < 33) {
        Note(phone, _faults.Strike(phone));
    } else if (roll < 43) {
        Note(phone, "is rid of its faults");
        _faults.Heal(phone);
    } else if (roll < 50) {
        Note(phone, "is left alone until a push is due");
        Pass(310);
    } else {
        Play(seat, _dice.Pick({"btn_earn", "btn_earn", "btn_buy", "btn_buy", "btn_ad"}), 20);
    }
}

void Story::Play(Seat& seat, std::string_view button, double patienceSeconds) {
    if (!AnswerUntil(seat, {&seat.player, &Player::CanPlay}, patienceSeconds)) return;
    if (seat.phone.TryTap(button)) Note(seat.phone, Format("taps {0}", button));
}

// It begins with a launch, since a game whose files were forged under it needs new ones.
void Story::Settle(Seat& seat) {
    Phone& phone = seat.phone;
    Note(phone, "is left to settle");
    phone.Launch();
    Play(seat, "btn_earn", Player::PatienceSeconds);  // Only a push finds out what the other phone has done.
    const auto settled = [&] { return seat.player.CanPlay() && _ledger.IsSettled(phone); };
    if (!AnswerUntil(seat, settled, 2 * Player::PatienceSeconds)) {
        throw Violation(phone.name + " does not settle, though nothing goes wrong any more");
    }
    phone.SetPaused(true);
}

void Story::Pass(int frames) {
    while (frames-- > 0) {
        _clock->Advance(Phone::FrameSeconds);
        for (Seat& seat : _seats) seat.phone.Step();
    }
}

bool Story::AnswerUntil(Seat& seat, const Delegate<bool()>& done, double seconds) {
    for (double waited = 0; !done(); waited += FramesPerLook * Phone::FrameSeconds) {
        if (waited > seconds || !seat.phone.IsInFront()) return false;
        if (const auto answer = seat.player.AnswerDialog(); !answer.empty()) Note(seat.phone, answer);
        Pass(FramesPerLook);
    }
    return true;
}

void Story::Note(const Phone& phone, std::string_view what) {
    _diary +=
        fmt::format("{:7.1f} s  {} {}\n", std::chrono::duration<double>(_clock->Elapsed()).count(), phone.name, what);
}

}  // namespace Mirel::Soak

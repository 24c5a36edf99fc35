/*
 * Plays the part of the person holding the phone: answers whichever dialog can be tapped, with
 * choices left to the dice, and loses patience when there is neither a game nor a dialog for too
 * long. It counts frames through the phone's signals and tells the ledger of a choice before
 * confirming it.
 */
#include "tests/soak/player.h"

#include <algorithm>

#include "sdk/profile/profile_hub.h"
#include "tests/support/sample_game.h"
#include "tests/support/test_pointer.h"

namespace Mirel::Soak {

namespace {

constexpr auto NoticeOk = "UINoticePanel/Root/trans_bottom/btn_comfrim";
constexpr auto ServerSave = "img_backgroundRed";
constexpr auto DeviceSave = "img_backgroundBlue";
constexpr auto Choose = "UISelectProfilePanel/btn_content/btn_confirm";
constexpr auto GoBack = "UISelectProfiletConfirmPanel/btn_content/btn_back";
constexpr auto Confirm = "UISelectProfiletConfirmPanel/btn_content/btn_confirm/img_confirm";

// At 0.1 s a frame this is a look every 5 s.
constexpr int FramesPerGlance = 50;

}  // namespace

Player::Player(Phone& phone, Ledger& ledger, Dice& dice) : _phone(phone), _ledger(ledger), _dice(dice) {
    phone.onLaunched.Add([this] { _framesWaited = 0; });
    phone.onFrame.Add([this] { Wait(); });
}

std::string_view Player::AnswerDialog() {
    if (_phone.TryTap(NoticeOk)) return "agrees to a notice";
    if (_phone.CanTap(Choose)) {
        _phone.TryTap(_dice.Pick({ServerSave, DeviceSave}));
        for (int frame = 0; frame < 5; ++frame) _phone.Step();  // The app ignores a second tap that comes too soon.
        _phone.TryTap(Choose);
        return "picks a save";
    }
    // The confirm button's image must be active too; until then the answer is empty and nothing is
    // tapped.
    if (!_phone.CanTap(GoBack) || !Testing::FindActive(Confirm)) return "";
    if (_dice.OneIn(8) && _phone.TryTap(GoBack)) return "goes back";
    // The confirmation panel shows the save that was picked, so the choice is read from the
    // screen, not remembered.
    const bool useServer = static_cast<bool>(Testing::FindActive(ServerSave));
    // Comes before the tap, as the ledger needs the conflict to be still open.
    _ledger.NoteChoice(_phone, useServer);
    _phone.TryTap("UISelectProfiletConfirmPanel/btn_content/btn_confirm");
    return useServer ? "takes the server's save" : "keeps the device's save";
}

bool Player::CanPlay() {
    if (!_phone.CanTap("btn_earn") || !Testing::IsInGame()) return false;
    const auto& profile = MirelSDK::Profile::ProfileHub::Instance();
    // During a conflict or before a restart the game may be on screen, but it does not count as
    // playable.
    return !profile.IsWaitRestart && !profile.InConflictProfile;
}

bool Player::SeesDialog() {
    return std::ranges::any_of(std::array{NoticeOk, Choose, GoBack}, [this](auto path) { return _phone.CanTap(path); });
}

void Player::Wait() {
    // Only frames that ran are counted, so time in the background costs no patience. Looking on
    // each 50th frame can let a short appearance of the game go unnoticed.
    if (++_framesWaited % FramesPerGlance != 0) return;
    if (CanPlay() || SeesDialog()) _framesWaited = 0;
    if (_framesWaited * Phone::FrameSeconds > PatienceSeconds) {
        throw Violation(_phone.name + " shows neither the game nor a dialog to answer");
    }
}

}  // namespace Mirel::Soak

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/core/utils_event.h"

// The SDK's events that carry only plain values.

namespace MirelSDK {

/// A heartbeat is about to be sent; one has been answered and the clock follows it.
struct EventStartHeartBeat : IEvent {};
struct EventHeartBeat : IEvent {};

struct EventSignIn : IEvent {};
/// The server has ended this session because the account signed in on another device.
struct EventSignInOtherDevice : IEvent {};

/// The server copy of the profile has been created; it has been fetched and agrees with this device.
struct EventProfileCreated : IEvent {};
struct EventProfileFetched : IEvent {};

/// A conflict between the two copies of the profile is over.
struct EventProfileResolved : IEvent {
    explicit EventProfileResolved(bool server) : Server(server) {}

    bool Server;  ///< The server's copy won.
};

/// The server's copy has taken the place of this device's.
struct EventProfileReplaced : IEvent {
    explicit EventProfileReplaced(bool userSelect) : UserSelect(userSelect) {}

    bool UserSelect;  ///< The player chose it.
};

/// The app's version code is not the one that the profile last saw.
struct EventNativeVersionChanged : IEvent {
    EventNativeVersionChanged(std::string oldVersion, std::string newVersion)
        : OldVersion(std::move(oldVersion)), NewVersion(std::move(newVersion)) {}

    std::string OldVersion;
    std::string NewVersion;
};

/// The store has started; it is about to show its purchase sheet.
struct EventIAPInitialized : IEvent {};
struct EventStartLaunchPurchase : IEvent {};

struct EventAdLoadFail : IEvent {};

struct EventFirebaseInstanceIdReceived : IEvent {
    explicit EventFirebaseInstanceIdReceived(std::string firebaseInstanceId)
        : FirebaseInstanceId(std::move(firebaseInstanceId)) {}

    std::string FirebaseInstanceId;
};

// The rest are for the game to send.

struct EventDaysAfterInstalled : IEvent {
    EventDaysAfterInstalled(int32_t last, int32_t current) : lastDays(last), currentDays(current) {}

    int32_t lastDays;
    int32_t currentDays;
};

struct EventReauthFacebookAccessTokenComfirm : IEvent {};
struct EventDiskFull : IEvent {};
struct EventAssetCheckClear : IEvent {};

/// Asks for a notice with these texts and buttons.
struct EventConfirmWindow : IEvent {
    struct UIData {
        std::string DescString;
        Action OKCallback;
        std::string OKButtonText;
        bool HasCancelButton = false;
        Action CancelCallback;
        std::string CancelButtonText;
        bool HasCloseButton = true;
        bool HasOkButton = true;
    };

    explicit EventConfirmWindow(std::shared_ptr<UIData> uiData) : UiData(std::move(uiData)) {}

    std::shared_ptr<UIData> UiData;
};

}  // namespace MirelSDK

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/delegate.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// The bridge to our Android plug-in, which it initialises on first use. Main thread only.
///
/// A call into the plug-in passes on its `JavaError`. When there was no activity to initialise it with, such a call
/// throws `NullError`, and the version and the device type stay empty.
class UtilsNative {
public:
    static std::string Platform() { return "Android"; }

    static const std::string& AndroidVersionName();
    static int32_t AndroidVersionCode();
    /// "phone", "tablet", or a word of the plug-in's own.
    static const std::string& AndroidDeviceType();
    static const std::string& GetAppVersionName() { return AndroidVersionName(); }
    static int32_t GetAppVersionCode() { return AndroidVersionCode(); }
    static const std::string& GetDeviceType() { return AndroidDeviceType(); }

    static bool IsSystemNotificationOn();
    static bool HasFbInstalled();
    static void NavigateToFbPage(std::string facebookUrl, std::string pageId);
    /// Never throws: it answers "Unknown" instead.
    static std::string GetCountryIsoCode();
    static float GetFreeDiskSpace();
    static float GetTotalDiskSpace();
    static void Test_FLAG_SHOW_WHEN_LOCKED();

    /// Reads the advertising id, and calls `cb` before it returns whether or not there is one.
    static void InitAdId(const Action& cb);
    /// Empty until `InitAdId` has found one.
    static const std::string& GetAdvertisingIdentifier();
    static const std::string& GetIdfa() { return GetAdvertisingIdentifier(); }
    static std::string GetIdfv();
    /// An id of nothing but zeros stands for a player who has opted out.
    static bool IsValidIdfa(std::string_view idfa) { return idfa.find_first_not_of("0-") != std::string_view::npos; }

    /// How the review service, which lies above this class, makes itself known to the two calls below.
    using ReviewStart = Callback<Delegate<bool()>, Callback<bool>>;
    static void SetInAppReview(Action prepare, ReviewStart start);

    static void PrepareInAppReview();
    /// `callback` gets true when the review ran, and otherwise whether the store's review page opened in its place.
    static void OpenInAppReview(Callback<bool> callback);
    static bool OpenAppReviewInStore();
    /// Opens the configured `UpdateURL`.
    static void OpenAppStoreByUrl();

    // These mean something only on iOS.
    static void SaveToKeychain(std::string_view /*key*/, std::string_view /*data*/) {}
    static std::string LoadFromKeychain(std::string_view /*key*/) { return ""; }
    static void SetFbAdvertiserTrackingEnabled(bool /*flag*/) {}
    static int32_t GetATTStatusFromNative() { return -2; }
    static void InitGameCenter() {}
};

}  // namespace MirelSDK

/*
 * Passes calls on to the Android plug-in through the Java bridge. The first touch of the native
 * state looks up the activity, initialises the plug-in and copies its version and device type,
 * which are then answered from memory. The other plug-in calls go through one accessor that throws
 * when that set-up found no activity. The review hooks live in a state of their own, so
 * registering them does not start the plug-in.
 */
#include "sdk/device/utils_native.h"

#include "platform/device/device.h"
#include "platform/device/java_bridge.h"
#include "sdk/core/project_config.h"
#include "sdk/core/utils_log.h"

namespace MirelSDK {

namespace {

// Renames two of the plug-in's words and lets others through unchanged, the empty one included.
std::string DeviceTypeOf(const std::string& pluginWord) {
    if (pluginWord == "normal") return "phone";
    return pluginWord == "wide" ? "tablet" : pluginWord;
}

struct NativeState {
    NativeState() {
        auto* bridge = Engine::Current().Find<JavaBridge>();
        if (bridge) activityObj = bridge->CurrentActivity();
        // This also covers a missing bridge, since an activity can only have come from one; the
        // lines below therefore use `bridge` unchecked. Returning here leaves `aj` null, which is
        // what `Plugin` tests.
        if (!activityObj) return;
        const auto context = activityObj->Call<JavaHandle>("getApplicationContext");
        aj = bridge->FindClass("com.nq.awt");
        // The plug-in receives its context and activity before it is asked for anything.
        aj->Call("Init", context, activityObj);
        versionName = aj->Call<std::string>("GetApkVerName");
        versionCode = aj->Call<int32_t>("GetApkVerCode");
        deviceType = DeviceTypeOf(aj->Call<std::string>("GetDevName"));
    }

    JavaHandle activityObj;
    JavaHandle aj;
    std::string versionName;
    int32_t versionCode = 0;
    std::string deviceType;
    std::string advertisingIdentifier;
};

struct InAppReview {
    Action prepare;
    UtilsNative::ReviewStart start;
};

NativeState& State() { return Engine::Current().State<NativeState>(); }
InAppReview& Review() { return Engine::Current().State<InAppReview>(); }

// Asking for the state runs the set-up if it has not run yet, so callers need no separate
// initialising call.
JavaObject& Plugin() {
    if (!State().aj) throw NullError("The Android plug-in is not initialised");
    return *State().aj;
}

}  // namespace

const std::string& UtilsNative::AndroidVersionName() { return State().versionName; }
int32_t UtilsNative::AndroidVersionCode() { return State().versionCode; }
const std::string& UtilsNative::AndroidDeviceType() { return State().deviceType; }

bool UtilsNative::IsSystemNotificationOn() { return Plugin().Call<bool>("isNotiOn"); }
bool UtilsNative::HasFbInstalled() { return Plugin().Call<bool>("HasFbInstalled"); }
float UtilsNative::GetFreeDiskSpace() { return Plugin().Call<float>("getFreeDiskSpace"); }
float UtilsNative::GetTotalDiskSpace() { return Plugin().Call<float>("getTotalDiskSpace"); }
void UtilsNative::Test_FLAG_SHOW_WHEN_LOCKED() { Plugin().Call("Test_FLAG_SHOW_WHEN_LOCKED"); }

void UtilsNative::NavigateToFbPage(std::string facebookUrl, std::string pageId) {
    Plugin().Call("NavigateToFbPage", std::move(facebookUrl), std::move(pageId));
}

// A missing plug-in and a failing Java call end in the same answer. Code that compares the result
// with a country code, as the profile's country mark does, then simply finds no match.
std::string UtilsNative::GetCountryIsoCode() {
    try {
        return Plugin().Call<std::string>("getDeviceCountryISOCode");
    } catch (const std::exception&) {
        return "Unknown";
    }
}

void UtilsNative::InitAdId(const Action& cb) {
    // Stored before `cb` runs, so that `cb` can read it through `GetAdvertisingIdentifier`. If the
    // plug-in call throws, the earlier id stays and `cb` is not called.
    State().advertisingIdentifier = Plugin().Call<std::string>("getGAID");
    UtilsLog::L("获取广告id结果, id:{0}", GetAdvertisingIdentifier());
    if (cb) cb();
}

const std::string& UtilsNative::GetAdvertisingIdentifier() { return State().advertisingIdentifier; }
std::string UtilsNative::GetIdfv() { return Device::Current().Facts().uniqueId; }

void UtilsNative::SetInAppReview(Action prepare, ReviewStart start) {
    // Both hooks are replaced together; an empty one puts its caller below back to the behaviour
    // it has without a hook.
    Review() = {std::move(prepare), std::move(start)};
}

void UtilsNative::PrepareInAppReview() {
    if (Review().prepare) Review().prepare();
}

void UtilsNative::OpenInAppReview(Callback<bool> callback) {
    // The hook receives the store page as a function to fall back on, and from here on it is the
    // hook that answers `callback`. Without a hook, the page opens at once and `callback` runs
    // before this returns.
    if (Review().start) return Review().start(&OpenAppReviewInStore, std::move(callback));
    const bool opened = OpenAppReviewInStore();
    if (callback) callback(opened);
}

bool UtilsNative::OpenAppReviewInStore() {
    const bool success = Plugin().Call<bool>("OpenAppReviewInStore");
    UtilsLog::L("In App Review OpenAppReviewInStore success:{0}", success);
    return success;
}

void UtilsNative::OpenAppStoreByUrl() {
    const std::string& url = ProjectConfig::Instance().UpdateURL;
    Device::Current().OpenUrl(url);
    UtilsLog::L("In App Review OpenAppStoreByUrl url:{0}", url);
}

}  // namespace MirelSDK

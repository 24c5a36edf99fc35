#include <gmock/gmock.h>

#include "platform/device/screen.h"
#include "sandbox/packages/simulated_android.h"
#include "sdk/device/haptics_hub.h"
#include "sdk/device/utils_device.h"
#include "sdk/device/utils_native.h"
#include "sdk/records/profile_common.h"
#include "sdk/records/profile_sections.h"
#include "tests/support/test_app.h"

namespace MirelSDK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Vibration = Mirel::Sandbox::SimulatedAndroid::Vibration;

struct DeviceTest : testing::Test {
    DeviceTest() {
        app.android->onPluginCall.Add([this](std::string_view method) { pluginCalls.emplace_back(method); });
        app.android->onVibrate.Add([this](const Vibration& vibration) { felt.push_back(vibration); });
    }

    Mirel::Testing::TestApp app;
    DeviceFacts& facts = app.device->facts;
    std::vector<std::string> pluginCalls;
    std::vector<Vibration> felt;
};

TEST_F(DeviceTest, GradesAndPacesADeviceByWhatItReports) {
    const struct {
        int megahertz, megabytes;
        uint32_t numerator, denominator;
        bool poor;
        int highRate;
    } cases[] = {{1249, 6144, 120, 1, true, 60},  {0, 3999, 120, 1, true, 60},     {0, 0, 120, 1, false, 60},
                 {1250, 4000, 120, 1, false, 60}, {2400, 8192, 120, 1, false, 60}, {2400, 8193, 120, 1, false, 120},
                 {2400, 8193, 121, 2, false, 60}, {2400, 8193, 123, 2, false, 62}, {2400, 8193, 120, 0, false, 60}};
    for (const auto& device : cases) {
        SCOPED_TRACE(&device - cases);
        app.Relaunch();
        facts.processorMegahertz = device.megahertz;
        facts.memoryMegabytes = device.megabytes;
        Screen::Current().refreshRate = {device.numerator, device.denominator};
        UtilsDevice::SetFrameRate(FrameRateLevel::High);
        EXPECT_EQ(UtilsDevice::IsPoolPerformanceDevice(), device.poor);
        EXPECT_EQ(app.GetEngine().TargetFrameRate(), device.highRate);
    }
}

TEST_F(DeviceTest, TellsTabletsByTheirShape) {
    for (const auto& [width, height, pad] :
         {std::tuple{2048, 1536, true}, {1000, 1600, true}, {1000, 1610, false}, {1920, 1080, false}, {0, 0, false}}) {
        Screen::Current().Resize(width, height);
        EXPECT_EQ(UtilsDevice::IsPad(), pad) << width << " by " << height;
    }
}

TEST_F(DeviceTest, TheProfileKeepsTheFirstDeviceId) {
    EXPECT_EQ(UtilsDevice::GetDeviceUniqueId(), "test-device");
    Profile::ProfileSections::Current().Register({std::make_shared<Profile::ProfileCommon>()});
    facts.uniqueId = "first";
    EXPECT_EQ(UtilsDevice::GetDeviceUniqueId(), "first");
    facts.uniqueId = "second";
    EXPECT_EQ(UtilsDevice::GetDeviceUniqueId(), "first");
}

TEST_F(DeviceTest, ThePluginIsInitialisedOnceOnFirstUse) {
    app.android->deviceName = "wide";
    app.android->advertisingId.reset();
    int callbacks = 0;
    UtilsNative::InitAdId([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(UtilsNative::IsValidIdfa(UtilsNative::GetIdfa()));
    EXPECT_EQ(UtilsNative::GetDeviceType(), "tablet");
    EXPECT_THAT(pluginCalls, ElementsAre("Init", "GetApkVerName", "GetApkVerCode", "GetDevName", "getGAID"));

    // The simulated class throws for a name or a type that it does not have.
    UtilsNative::NavigateToFbPage("url", "page");
    UtilsNative::Test_FLAG_SHOW_WHEN_LOCKED();
    EXPECT_TRUE(UtilsNative::IsSystemNotificationOn() && UtilsNative::OpenAppReviewInStore());
    EXPECT_FALSE(UtilsNative::HasFbInstalled());
    EXPECT_LT(UtilsNative::GetFreeDiskSpace(), UtilsNative::GetTotalDiskSpace());
    EXPECT_EQ(UtilsNative::GetCountryIsoCode(), "US");
}

TEST_F(DeviceTest, WithoutAnActivityOnlyTheCountryHasAFallback) {
    app.android->hasActivity = false;
    EXPECT_EQ(UtilsNative::AndroidVersionCode(), 0);
    EXPECT_EQ(UtilsNative::GetCountryIsoCode(), "Unknown");
    EXPECT_THROW(UtilsNative::HasFbInstalled(), NullError);

    HapticsHub::Instance().Init();
    HapticsHub::Instance().DoHaptic(HapticsTypes::Heavy);
    HapticsHub::Instance().Vibrate(10);
    EXPECT_FALSE(HapticsHub::Instance().IsHapticSupported());
    EXPECT_THAT(felt, IsEmpty());
}

TEST_F(DeviceTest, HapticsPlayTheirWaveformsUnlessMuted) {
    auto& haptics = HapticsHub::Instance();
    haptics.Init();
    haptics.SetMute(true);
    haptics.DoHaptic(HapticsTypes::Heavy);
    haptics.Vibrate(10);
    haptics.Init();
    haptics.DoHaptic(HapticsTypes::None);
    haptics.DoHaptic(HapticsTypes::Selection);
    haptics.DoHaptic(HapticsTypes::Failure);
    haptics.DoHaptic(HapticsTypes{99});
    haptics.Vibrate(35);
    EXPECT_THAT(felt, ElementsAre(Vibration{{20}, {40}},
                                  Vibration{{0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}},
                                  Vibration{{200}}, Vibration{{35}}));
}

TEST_F(DeviceTest, AnOldAndroidVibratesWithoutAmplitudes) {
    facts.operatingSystem = "Android OS 7.1 / API-25 (test)";
    app.android->hasVibrationEffects = false;
    HapticsHub::Instance().Init();
    HapticsHub::Instance().DoHaptic(HapticsTypes::Success);
    EXPECT_TRUE(HapticsHub::Instance().IsHapticSupported());
    EXPECT_THAT(felt, ElementsAre(Vibration{{0, 20, 20, 80}}));

    app.Relaunch();
    app.android->hasVibrator = false;
    HapticsHub::Instance().Init();
    EXPECT_FALSE(HapticsHub::Instance().IsHapticSupported());
}

}  // namespace
}  // namespace MirelSDK

/*
 * Plays haptic types on Android by calling the system's vibrator service over the Java bridge.
 * `InitImplement` has to find the service first; without it, or after `DestroyImplement`, no
 * vibration is started here. `DoHaptic` turns a type into a waveform of pauses and pulses, and
 * picks the Java call by whether the effect class was found at init. A type without a pattern goes
 * to the base class.
 */
#include "sdk/device/haptics_android.h"

#include <array>
#include <map>

#include "platform/device/device.h"
#include "sdk/core/utils_log.h"

namespace MirelSDK {

namespace {

constexpr int64_t VibrateDurationLight = 20;
constexpr int64_t VibrateDurationMedium = 40;
constexpr int64_t VibrateDurationHeavy = 80;
constexpr int32_t VibrateApdLight = 40;
constexpr int32_t VibrateApdMedium = 120;
constexpr int32_t VibrateAptHeavy = 255;

constexpr int32_t FirstApiLevelWithEffects = 26;
// Android takes the index from which a waveform repeats; -1 plays it once.
constexpr int32_t NoRepeat = -1;

struct Segment {
    int64_t milliseconds;
    int32_t amplitude;
};

// A waveform's segments are off and on in turn, so most begin with an empty pause.
const std::vector<Segment>* FindPattern(HapticsTypes type) {
    constexpr Segment Start{0, 0};
    constexpr Segment Pause{VibrateDurationLight, 0};
    constexpr Segment Light{VibrateDurationLight, VibrateApdLight};
    constexpr Segment Medium{VibrateDurationMedium, VibrateApdMedium};
    constexpr Segment Heavy{VibrateDurationHeavy, VibrateAptHeavy};
    static const std::map<HapticsTypes, std::vector<Segment>> patterns{
        {HapticsTypes::Selection, {Light}},
        {HapticsTypes::Success, {Start, Light, Pause, Heavy}},
        {HapticsTypes::Warning, {Start, Heavy, Pause, Medium}},
        {HapticsTypes::Failure, {Start, Medium, Pause, Medium, Pause, Heavy, Pause, Light}},
        {HapticsTypes::Light, {Start, Light}},
        {HapticsTypes::Medium, {Start, Medium}},
        {HapticsTypes::Heavy, {Start, Heavy}},
    };
    const auto found = patterns.find(type);
    // Points into the static map, which does not change once built, so the caller may keep the
    // pointer.
    return found == patterns.end() ? nullptr : &found->second;
}

/// The 34 in "Android OS 14 / API-34 (build)".
int32_t ReadApiLevel(std::string_view operatingSystem) {
    const size_t dash = operatingSystem.find('-');
    if (dash != std::string_view::npos) {
        // Takes up to three characters after the first dash, so "34 " is trimmed to 34 and a
        // three-digit level would still fit.
        if (const auto level = ParseNumber<int32_t>(Trim(operatingSystem.substr(dash + 1, 3)))) return *level;
    }
    // `InitImplement` catches this and leaves haptics unsupported.
    throw DataError(Format("\"{0}\" names no API level", operatingSystem));
}

}  // namespace

void HapticsAndroid::InitImplement() {
    try {
        _osVersion = ReadApiLevel(Device::Current().Facts().operatingSystem);
        JavaBridge& bridge = JavaBridge::Current();
        if (const JavaHandle activity = bridge.CurrentActivity()) {
            _vibrator = activity->Call<JavaHandle>("getSystemService", std::string("vibrator"));
        }
        if (!_vibrator) throw NullError("There is no vibrator service");
        // "(J)V" is the JNI signature of the overload that takes one long and returns nothing; the
        // name alone would not tell it from the other `vibrate` methods.
        _androidVibrateMethodRawClass = _vibrator->FindMethod("vibrate", "(J)V");
        // Older systems lack the class, and vibrate all the same.
        if (_osVersion >= FirstApiLevelWithEffects) {
            _vibrationEffectClass = bridge.FindClass("android.os.VibrationEffect");
        }
        // The service can exist on a device that has no vibrator hardware, so finding it is not
        // enough.
        IsSupported = _vibrator->Call<bool>("hasVibrator");
    } catch (const std::exception&) {
        // A standard exception from any step above ends here as a warning, so the app goes on
        // without haptics.
        UtilsLog::W("cannot init haptics:{0}", DescribeCurrentException());
        IsSupported = false;
    }
}

void HapticsAndroid::DestroyImplement() {
    _osVersion = -1;
    _vibrator = nullptr;
    _vibrationEffectClass = nullptr;
    _androidVibrateMethodRawClass = nullptr;
}

void HapticsAndroid::DefaultVibrate(int64_t milliseconds) {
    if (_androidVibrateMethodRawClass) _androidVibrateMethodRawClass(std::array{JavaValue(milliseconds)});
}

void HapticsAndroid::DoHaptic(HapticsTypes type) {
    const auto* pattern = FindPattern(type);
    if (!pattern) return HapticsBase::DoHaptic(type);
    if (!_vibrator) return;

    std::vector<int64_t> timings;
    std::vector<int32_t> amplitudes;
    // `Success` becomes timings 0, 20, 20, 80 and amplitudes 0, 40, 0, 255. The same index must
    // describe the same segment in both lists.
    for (const Segment& segment : *pattern) {
        timings.push_back(segment.milliseconds);
        amplitudes.push_back(segment.amplitude);
    }
    // This older call takes no amplitudes, so only the rhythm of the pattern is kept.
    if (!_vibrationEffectClass) return _vibrator->Call("vibrate", timings, NoRepeat);
    const auto effect = _vibrationEffectClass->Call<JavaHandle>("createWaveform", timings, amplitudes, NoRepeat);
    _vibrator->Call("vibrate", effect);
}

}  // namespace MirelSDK

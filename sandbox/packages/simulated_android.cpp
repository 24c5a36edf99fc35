/*
 * Plays Java objects as tables that map a method's name and argument types to a C++ function.
 * `CurrentActivity` and `FindClass` hand out such objects, and a call on one builds its key from
 * the arguments, looks it up and runs the function, or throws a `JavaError` as Java would. The
 * functions point back into the `SimulatedAndroid` and read its public fields when they are
 * called, so a changed field shows through handles given out earlier.
 */
#include "sandbox/packages/simulated_android.h"

#include <array>
#include <map>

namespace Mirel::Sandbox {

using namespace Platform;

namespace {

/// An object whose methods are listed by name and JNI argument types, as in "vibrate([JI)". L stands for any object.
class ScriptedObject final : public JavaObject {
public:
    using Methods = std::map<std::string, JavaMethod>;

    explicit ScriptedObject(Methods methods = {}) : _methods(std::move(methods)) {}

    JavaMethod FindMethod(std::string_view name, std::string_view signature) override {
        // The return type is cut off: "getGAID" with "()Ljava/lang/String;" becomes "getGAID()". A
        // signature without ")" leaves the bare name, since npos + 1 is 0, and that matches no key
        // in this file.
        const std::string wanted = std::string(name) + std::string(signature.substr(0, signature.find(')') + 1));
        const auto found = _methods.find(wanted);
        if (found == _methods.end()) throw JavaError("java.lang.NoSuchMethodError: " + wanted);
        return found->second;
    }

    JavaValue Invoke(std::string_view name, JavaArguments arguments) override {
        // Indexed by the variant's alternative, so the order must follow that of `JavaValue`. A
        // default value has index 0 and counts as an object, which is how a null is passed. An
        // alternative added at the end without a text here would yield an empty type.
        static constexpr std::array<std::string_view, std::variant_size_v<JavaValue>> Types{
            "L", "Z", "I", "J", "F", "Ljava/lang/String;", "[I", "[J", "L"};
        std::string signature = "(";
        // A `[J` and an `I` argument sent to "vibrate" give "vibrate([JI)".
        for (const JavaValue& argument : arguments) signature += Types[argument.index()];
        return FindMethod(name, signature + ")")(arguments);
    }

    SimulatedAndroid::Vibration waveform;  ///< Of a vibration effect.

private:
    Methods _methods;
};

JavaHandle MakeObject(ScriptedObject::Methods methods) { return std::make_shared<ScriptedObject>(std::move(methods)); }

// The signature in the table has already fixed the argument types, so the `std::get` calls match.
// The third argument is not read.
JavaValue CreateWaveform(JavaArguments arguments) {
    const auto effect = std::make_shared<ScriptedObject>();
    effect->waveform = {std::get<std::vector<int64_t>>(arguments[0]), std::get<std::vector<int32_t>>(arguments[1])};
    return effect;
}

}  // namespace

JavaHandle SimulatedAndroid::CurrentActivity() {
    if (!hasActivity) return nullptr;
    return MakeObject({
        {"getApplicationContext()", [](JavaArguments) { return MakeObject({}); }},
        {"getSystemService(Ljava/lang/String;)",
         [this](JavaArguments name) { return name[0] == JavaValue("vibrator") ? MakeVibrator() : nullptr; }},
    });
}

JavaHandle SimulatedAndroid::FindClass(std::string_view name) {
    if (name == "com.nq.awt") return MakePluginClass();
    // Without vibration effects the class is missing altogether, as on Android before API level
    // 26, and the lookup falls through to the exception.
    if (name == "android.os.VibrationEffect" && hasVibrationEffects) {
        return MakeObject({{"createWaveform([J[II)", &CreateWaveform}});
    }
    throw JavaError("java.lang.ClassNotFoundException: " + std::string(name));
}

JavaHandle SimulatedAndroid::MakePluginClass() {
    // Captures the field by reference, not its value, so the answer is the one that holds at the
    // time of the call.
    const auto answer = [](const auto& fact) { return [&fact](JavaArguments) { return JavaValue(fact); }; };
    const auto nothing = [](JavaArguments) { return JavaValue(); };
    ScriptedObject::Methods methods{
        {"Init(LL)", nothing},
        {"GetApkVerName()", answer(versionName)},
        {"GetApkVerCode()", answer(versionCode)},
        {"GetDevName()", answer(deviceName)},
        {"isNotiOn()", answer(notificationsOn)},
        {"HasFbInstalled()", answer(hasFacebook)},
        {"NavigateToFbPage(Ljava/lang/String;Ljava/lang/String;)", nothing},
        {"getDeviceCountryISOCode()", answer(country)},
        {"getFreeDiskSpace()", answer(freeDiskSpace)},
        {"getTotalDiskSpace()", answer(totalDiskSpace)},
        {"getGAID()", [this](JavaArguments) { return advertisingId ? JavaValue(*advertisingId) : JavaValue(); }},
        {"OpenAppReviewInStore()", answer(storeOpens)},
        {"Test_FLAG_SHOW_WHEN_LOCKED()", nothing},
    };
    // Wraps each method so that `onPluginCall` is raised first. The name is the key up to its
    // bracket, "getGAID" for "getGAID()". The old function is copied into `body` before it is
    // overwritten.
    for (auto& [key, method] : methods) {
        method = [this, name = key.substr(0, key.find('(')), body = method](JavaArguments arguments) {
            onPluginCall(name);
            return body(arguments);
        };
    }
    return MakeObject(std::move(methods));
}

JavaHandle SimulatedAndroid::MakeVibrator() {
    // Without a vibrator the call is still accepted, but `onVibrate` stays quiet.
    const auto play = [this](const Vibration& vibration) {
        if (hasVibrator) onVibrate(vibration);
        return JavaValue();
    };
    return MakeObject({
        {"hasVibrator()", [this](JavaArguments) { return hasVibrator; }},
        {"vibrate(J)", [play](JavaArguments given) { return play({{std::get<int64_t>(given[0])}}); }},
        {"vibrate([JI)", [play](JavaArguments given) { return play({std::get<std::vector<int64_t>>(given[0])}); }},
        {"vibrate(L)",
         [play](JavaArguments given) {
             return play(dynamic_cast<ScriptedObject&>(*std::get<JavaHandle>(given[0])).waveform);
         }},
    });
}

}  // namespace Mirel::Sandbox

/*
 * Describes this machine to the app and passes its requests on to SDL. The facts are gathered
 * once, in the constructor, so a later change of the locale goes unnoticed. A headless run prints
 * addresses but touches neither the browser nor the clipboard.
 */
#include "desktop/desktop_device.h"

#include <random>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/base/files.h"

namespace Mirel::Desktop {

using namespace Platform;

namespace {

// Returns the id kept in the file, or makes and stores one if the file is missing or blank.
// Deleting the file therefore turns the folder into a new device.
std::string UniqueId(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) {
        if (std::string kept(Trim(ReadFile(file))); !kept.empty()) return kept;
    }
    std::random_device random;
    // Four 32-bit numbers, padded with zeros, always make 32 hexadecimal digits.
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    // Stored before it is returned, so that an id which could not be kept is never used. The
    // newline is trimmed off at the next start.
    WriteFileAtomically(file, id + "\n");
    return id;
}

// Matches by prefix, so "de_AT.UTF-8" is German. The order of the table matters: "zh" before
// "zh_TW" would turn every Chinese locale into simplified.
SystemLanguage UserLanguage() {
    using enum SystemLanguage;
    // The first whose code the locale starts with. The text tables keep Persian under the value of Faroese.
    static constexpr std::pair<std::string_view, SystemLanguage> Languages[] = {{"zh_TW", ChineseTraditional},
                                                                                {"zh_HK", ChineseTraditional},
                                                                                {"zh", ChineseSimplified},
                                                                                {"nl", Dutch},
                                                                                {"en", English},
                                                                                {"fa", Faroese},
                                                                                {"fr", French},
                                                                                {"de", German},
                                                                                {"id", Indonesian},
                                                                                {"it", Italian},
                                                                                {"ja", Japanese},
                                                                                {"ko", Korean},
                                                                                {"pt", Portuguese},
                                                                                {"ru", Russian},
                                                                                {"es", Spanish},
                                                                                {"th", Thai},
                                                                                {"tr", Turkish},
                                                                                {"vi", Vietnamese},
                                                                                {"C", English},
                                                                                {"POSIX", English}};
    // The order of precedence that POSIX gives these variables.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = SDL_getenv(variable);
        // An empty variable counts as unset.
        if (!locale || *locale == '\0') continue;
        for (const auto& [code, language] : Languages) {
            if (std::string_view(locale).starts_with(code)) return language;
        }
        // The first variable that is set decides alone: with LC_ALL "sv_SE" and LANG "de_DE" the
        // result is Unknown, not German.
        return Unknown;
    }
    // Reached only when none of the variables is set, which POSIX treats much like the "C" locale.
    return English;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::string& dataFolder, std::string appVersion, bool headless)
    : _facts{.productName = "Mirel",
             .appVersion = std::move(appVersion),
             .uniqueId = UniqueId(std::filesystem::path(dataFolder) / "device-id"),
             .model = "Linux Desktop",
             .operatingSystem = "Android OS 14 / API-34 (simulated)",
             .memoryMegabytes = SDL_GetSystemRAM(),
             .language = UserLanguage()},
      _headless(headless) {}

void DesktopDevice::OpenUrl(std::string_view url) {
    fmt::print(stderr, "Opening {}\n", url);
    // Addresses come from the server too, and the desktop would open a file or start a program for other schemes.
    const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
    if (!_headless && isWeb) SDL_OpenURL(std::string(url).c_str());
}

void DesktopDevice::SetClipboard(std::string_view text) {
    if (!_headless) SDL_SetClipboardText(std::string(text).c_str());
}

}  // namespace Mirel::Desktop

#pragma once

#include <map>
#include <string>
#include <utility>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "desktop/sdl.h"
#include "platform/toolkit/text_measurer.h"

namespace Mirel::Desktop {

/// The fonts installed on this machine, each opened when a letter first needs it.
class FontLibrary {
public:
    FontLibrary();

    /// The style's own face if it has the letter, else the most alike that does. Throws `IoError` without any font.
    TTF_Font* FaceFor(char32_t letter, const TextStyle& style);

private:
    struct Session {
        Session() { CheckSdl(TTF_Init() == 0, "Fonts cannot be used"); }
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
        ~Session() { TTF_Quit(); }
    };

    const FcFontSet& Candidates(const TextStyle& style);
    TTF_Font* Open(const FcPattern& font);

    Session _session;
    Owned<FcConfig, FcConfigDestroy> _installed;
    std::map<std::pair<std::string, bool>, Owned<FcFontSet, FcFontSetDestroy>> _byFamilyAndBoldness;
    std::map<std::pair<std::string, int>, Owned<TTF_Font, TTF_CloseFont>> _byFileAndIndex;
};

}  // namespace Mirel::Desktop

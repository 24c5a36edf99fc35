/*
 * Finds a face for each letter by asking fontconfig for a ranked list of fonts and taking the
 * first that has the letter. Both the lists and the opened faces are cached for the life of the
 * library, which owns them, so callers must not close a face.
 */
#include "desktop/font_library.h"

#include <span>

namespace Mirel::Desktop {

namespace {

// Tried after the style's own family, so that mixed scripts look like one typeface.
constexpr const char* UsualFamilies[] = {"Noto Sans", "Noto Sans CJK SC", "Noto Sans Arabic", "Noto Sans Hebrew",
                                         "Noto Sans Thai"};

// Each call appends, so families added earlier are preferred. Fontconfig copies the string.
void AddFamily(FcPattern& pattern, const char* family) {
    FcPatternAddString(&pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
}

}  // namespace

FontLibrary::FontLibrary() : _installed(FcInitLoadConfigAndFonts()) {
    if (!_installed) throw IoError("The installed fonts cannot be listed");
}

TTF_Font* FontLibrary::FaceFor(char32_t letter, const TextStyle& style) {
    const FcFontSet& candidates = Candidates(style);
    for (const FcPattern* font : std::span(candidates.fonts, candidates.nfont)) {
        FcCharSet* letters = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &letters) == FcResultMatch && FcCharSetHasChar(letters, letter))
            return Open(*font);
    }
    // No font has the letter, so the best match stands in. `Candidates` has made sure that there
    // is one.
    return Open(*candidates.fonts[0]);
}

const FcFontSet& FontLibrary::Candidates(const TextStyle& style) {
    const std::string family = style.font ? style.font->Family() : UsualFamilies[0];
    auto& candidates = _byFamilyAndBoldness[{family, style.bold}];
    if (!candidates) {
        const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
        AddFamily(*wanted, family.c_str());
        for (const char* usual : UsualFamilies) AddFamily(*wanted, usual);
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        // `FcTrue` drops fonts that add no letters to those ranked before them.
        candidates.reset(FcFontSort(_installed.get(), wanted.get(), FcTrue, nullptr, &result));
    }
    // Checked on cached lists too, since an empty one stays in the map.
    if (!candidates || candidates->nfont == 0) throw IoError("No font is installed");
    return *candidates;
}

TTF_Font* FontLibrary::Open(const FcPattern& font) {
    FcChar8* file = nullptr;
    int index = 0;
    // The string belongs to the pattern and must not be freed.
    FcPatternGetString(&font, FC_FILE, 0, &file);
    FcPatternGetInteger(&font, FC_INDEX, 0, &index);
    const std::string path = file ? reinterpret_cast<const char*>(file) : "";

    // The index is part of the key because one collection file can hold several faces. Styles that
    // lead to the same face share it, so a size set on it stays for the next user.
    auto& face = _byFileAndIndex[{path, index}];
    if (!face) {
        face.reset(TTF_OpenFontIndex(path.c_str(), 16, index));
        CheckSdl(face != nullptr, path + " cannot be opened");
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);  // Widths must scale with the size.
    }
    return face.get();
}

}  // namespace Mirel::Desktop

/*
 * Decides which font draws a character and remembers the answers. FontFor tries the preferred
 * family, then byCharacter, which WithCharacter fills from the standard families or a Fontconfig
 * search. Fonts are opened in OpenBestMatch and owned by byFace; the other two maps hold bare
 * pointers to them, so byFace must not lose an entry while those are in use.
 */
#include "engine/text/font_library.h"

#include "engine/core/data.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

namespace engine {
namespace {

constexpr const char* standardFamilies[] = {"Roboto",         "Noto Sans Arabic",     "Noto Sans Hebrew",
                                            "Noto Sans Thai", "Noto Sans Devanagari", "WenQuanYi Micro Hei"};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

} // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : config(FcInitLoadConfigAndFonts()) {
    if (!config || FT_Init_FreeType(&freeType) != 0)
        throw AssetError("The font system cannot be started: install fontconfig");
}

FontLibrary::~FontLibrary() {
    // Each font closes its face when destroyed, which must happen before FreeType itself is shut
    // down.
    byFace.clear();
    FT_Done_FreeType(freeType);
    FcConfigDestroy(config);
}

const Font& FontLibrary::FontFor(char32_t character, const std::string& preferredFamily) {
    if (!preferredFamily.empty() && OfFamily(preferredFamily).Has(character))
        return OfFamily(preferredFamily);
    const Font*& font = byCharacter[character];
    if (!font)
        font = &WithCharacter(character);
    return *font;
}

const Font& FontLibrary::OfFamily(const std::string& family) {
    // If opening throws, the null pointer stays in the map and the next call tries again.
    const Font*& font = byFamily[family];
    if (!font)
        font = &OpenBestMatch(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr));
    return *font;
}

const Font& FontLibrary::WithCharacter(char32_t character) {
    // The order counts: a character that several families have goes to the first of them.
    for (const char* family : standardFamilies)
        if (const Font& font = OfFamily(family); font.Has(character))
            return font;

    const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> wanted(FcCharSetCreate(), FcCharSetDestroy);
    FcCharSetAddChar(wanted.get(), character);
    const Font& font =
        OpenBestMatch(FcPatternBuild(nullptr, FC_CHARSET, FcTypeCharSet, wanted.get(), nullptr));
    // Fontconfig returns the closest font, which may still lack the character.
    return font.Has(character) ? font : OfFamily(standardFamilies[0]);
}

const Font& FontLibrary::OpenBestMatch(FcPattern* wanted) {
    const Pattern pattern(wanted, FcPatternDestroy);
    FcPatternAddInteger(wanted, FC_WEIGHT, FC_WEIGHT_BLACK);
    FcPatternAddBool(wanted, FC_OUTLINE, FcTrue);
    // The user's own substitutions are not applied: the game looks the same on every desktop.
    FcDefaultSubstitute(wanted);
    FcResult result;
    const Pattern match(FcFontMatch(config, wanted, &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw AssetError("No font was found: install fonts-roboto-unhinted");

    // Copies the path, which belongs to `match` and goes with it.
    Font::Source source{reinterpret_cast<const char*>(path)};
    // Stands when the match names no weight, so such a font counts as light.
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &source.faceIndex);
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    // Fontconfig reports a light font as bold when it expects the caller to thicken it.
    FcBool needsThickening = FcFalse;
    FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &needsThickening);
    source.isLight = needsThickening || weight < FC_WEIGHT_DEMIBOLD;

    std::unique_ptr<Font>& font = byFace[{source.path, source.faceIndex}];
    // Different patterns can lead to the same face, which is then opened only once. The new entry
    // already counts in size(), so the first id is 1.
    if (!font)
        font = std::make_unique<Font>(freeType, source, static_cast<int>(byFace.size()));
    return *font;
}

} // namespace engine

#pragma once

#include "engine/text/font.h"

#include <map>
#include <memory>

struct _FcConfig;
struct _FcPattern;

namespace engine {

/// Finds the installed font for each character. A font is opened only when a text first needs it, and then
/// stays open for the life of the process.
class FontLibrary {
public:
    static FontLibrary& Instance();

    /// The first that has the character: of `preferredFamily` (which may be empty), of the standard families,
    /// or of any installed one. When none has it, the main font, which shows a box.
    const Font& FontFor(char32_t character, const std::string& preferredFamily);

private:
    FontLibrary();
    ~FontLibrary();

    const Font& OfFamily(const std::string& family);
    const Font& WithCharacter(char32_t character);
    /// Takes the pattern over.
    const Font& OpenBestMatch(_FcPattern* pattern);

    FT_LibraryRec_* freeType = nullptr;
    _FcConfig* config;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> byFace;
    std::unordered_map<std::string, const Font*> byFamily;
    std::unordered_map<char32_t, const Font*> byCharacter;
};

} // namespace engine

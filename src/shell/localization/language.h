/*
 * Lists the languages and fixes the order that their translations, native names and stored numbers
 * share.
 */
#pragma once

#include <array>
#include <string>

namespace game {

/// In the order of the table's columns.
enum class Language {
    // The values count from 0 and serve as array indices and as the number kept in the
    // preferences. Inserting or moving a language would shift the columns and change what a stored
    // number means.
    RU,
    EN,
    zh_s,
    zh_t,
    es_es,
    es_latam,
    pt_pt,
    pt_br,
    fr_fr,
    de_de,
    ja_ja,
    ko_ko,
    it_it,
    pl_pl,
    tr_tr,
    th_th,
    vi_vi,
    id_id,
    ms_ms,
    hi_hi,
    he_he,
    uk_uk,
    ar_ar,
};

// Here ar_ar is 22, which makes 23 languages. A language added behind it has to take its place in
// this line.
inline constexpr std::size_t languageCount = static_cast<std::size_t>(Language::ar_ar) + 1;

/// One text in every language.
using Translations = std::array<std::string, languageCount>;

/// What a language calls itself.
inline const char* NativeName(Language language) {
    static constexpr std::array<const char*, languageCount> names{
        "Русский",   "English",        "简体中文", "繁體中文",   "Español",    "Español (LatAm)",
        "Português", "Português (BR)", "Français", "Deutsch",    "日本語",     "한국어",
        "Italiano",  "Polski",         "Türkçe",   "ไทย",        "Tiếng Việt", "Indonesia",
        "Melayu",    "हिन्दी",          "עברית",    "Українська", "العربية"};
    // A language without an entry above would yield a null pointer, since the array fills missing
    // places with null.
    return names.at(static_cast<std::size_t>(language));
}

} // namespace game

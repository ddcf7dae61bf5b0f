/*
 * Turns the device's locale into a lower-case code for searching the language tables, and puts
 * Arabic and Hebrew texts into display order. A search tries HasIso on the entries first and then
 * FallbackIso, which compares only the part before the hyphen. Arabic is stripped of marks, given
 * its own digits and shaped; Hebrew is reversed line by line.
 */
#include "services/consent/consent_language.h"

#include "engine/platform/platform.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/utf8.h"
#include "services/consent/consent_log.h"
#include "services/texts.h"

namespace Orvet {
namespace {

using namespace game::texts;

// Without a hyphen, find gives npos and the whole code comes back: "en-us" gives "en", "hi" stays
// "hi".
std::string LanguagePart(const std::string& iso) {
    return iso.substr(0, iso.find('-'));
}

/// Without vowel marks, and with the digits that Arabic uses.
std::string PlainArabic(const std::string& text) {
    constexpr char32_t firstVowelMark = 0x064b;
    constexpr char32_t lastVowelMark = 0x0652;
    constexpr char32_t hinduZero = 0x0660;
    std::u32string plain;
    for (const char32_t character : engine::DecodeUtf8(text)) {
        if (character >= U'0' && character <= U'9')
            plain += hinduZero + (character - U'0');
        else if (character < firstVowelMark || character > lastVowelMark)
            plain += character;
    }
    return engine::EncodeUtf8(plain);
}

/// Line by line, so that the first line stays on top.
std::string SwitchLines(const std::string& text) {
    // The rest after the first break goes through the same function, so "ab\ncd" becomes "ba\ndc";
    // reversing the whole text at once would put the last line on top.
    const std::size_t end = text.find('\n');
    const std::string first = TextRtlConverter::SwitchRTL(text.substr(0, end));
    return end == text.npos ? first : first + '\n' + SwitchLines(text.substr(end + 1));
}

} // namespace

std::string GetLanguageIso() {
    // "he_IL" becomes "he-il" here and "iw-il" below, which HasIso then matches with an entry
    // coded "iw-IL".
    std::string iso = LowerCased(Replaced(engine::Platform::Instance().Locale(), "_", "-"));
    if (iso.empty())
        ConsentLog("locale null");
    // The tables know Hebrew by its older code.
    if (LanguagePart(iso) == "he")
        iso.replace(0, 2, "iw");
    ConsentLog("Lang ISO {}", iso);
    return iso;
}

bool ConsentLanguage::HasIso(const std::string& lowerCaseIso) const {
    return LowerCased(languageIso) == lowerCaseIso;
}

bool ConsentLanguage::FallbackIso(const std::string& iso) const {
    return LanguagePart(languageIso) == LanguagePart(iso);
}

std::string ConsentLanguage::InDisplayOrder(const std::string& text) const {
    if (IsArabic())
        return engine::ShapeArabic(PlainArabic(text));
    return IsHebrew() ? SwitchLines(text) : text;
}

std::string TextRtlConverter::SwitchRTL(const std::string& text) {
    std::string reversed;
    for (const std::string& cluster : engine::SplitIntoClusters(text))
        reversed.insert(0, cluster);
    return reversed;
}

} // namespace Orvet

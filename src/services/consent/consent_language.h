#pragma once

#include <string>
#include <vector>

namespace Orvet {

/// The device's language and country in lower case, such as "en-us"; empty when the system does not say.
std::string GetLanguageIso();

/// What every table of consent texts has for each language: its code, and what follows from that.
struct ConsentLanguage {
    static constexpr std::string_view ArabicIso = "ar";
    static constexpr std::string_view ThaiIso = "th";
    static constexpr std::string_view HebrewIso = "iw-IL";
    static constexpr std::string_view HindiIso = "hi";

    bool IsArabic() const { return languageIso == ArabicIso; }
    bool IsHebrew() const { return languageIso == HebrewIso; }
    bool IsHindi() const { return languageIso == HindiIso; }
    bool IsThai() const { return languageIso == ThaiIso; }
    /// Its texts come out in display order: draw them with `LabelStyle::inDisplayOrder` and unwrapped.
    bool GoesOverflow() const { return IsArabic() || IsHebrew(); }

    bool HasIso(const std::string& lowerCaseIso) const;
    /// Whether the language is the same, whatever the country.
    bool FallbackIso(const std::string& iso) const;
    /// Shapes and reorders Arabic and Hebrew; leaves any other language as it is.
    std::string InDisplayOrder(const std::string& text) const;

    std::string languageIso;
};

/// The entry for exactly that code, else the first of the same language, else null.
template <typename Entry>
const Entry* FindLanguage(const std::vector<Entry>& entries, const std::string& lowerCaseIso) {
    for (const Entry& entry : entries)
        if (entry.HasIso(lowerCaseIso))
            return &entry;
    for (const Entry& entry : entries)
        if (entry.FallbackIso(lowerCaseIso))
            return &entry;
    return nullptr;
}

namespace TextRtlConverter {

/// The characters in reverse order, each letter still followed by its marks.
std::string SwitchRTL(const std::string& text);

} // namespace TextRtlConverter
} // namespace Orvet

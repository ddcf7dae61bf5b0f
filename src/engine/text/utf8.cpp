/*
 * Converts between UTF-8 and code points and finds where a text may be cut without parting a
 * letter from its marks. Whatever measures or cuts a text decodes it first, so damaged bytes count
 * as replacement characters. Truncation and splitting both rest on the same test of whether a
 * character continues the one before it.
 */
#include "engine/text/utf8.h"

#include <fribidi.h>
#include <utf8.h>

#include <iterator>

namespace engine {
namespace {

constexpr char32_t zeroWidthJoiner = 0x200d;
constexpr char32_t zeroWidthNonJoiner = 0x200c;
constexpr char32_t devanagariVirama = 0x094d;
constexpr char32_t thaiSaraAm = 0x0e33;

/// Vowel signs that take room of their own, and so are no marks to FriBidi.
bool IsSpacingMark(char32_t c) {
    return c == 0x0903 || (c >= 0x093e && c <= 0x094f) || c == thaiSaraAm;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (auto next = text.begin(); next != text.end();) {
        // Everything before `invalid` is well formed, which the unchecked conversion relies on.
        // Then a single bad byte is replaced and skipped, so a sequence cut off after two of its
        // three bytes gives two replacement characters.
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(characters));
        next = invalid;
        if (next != text.end()) {
            characters += U'\ufffd';
            ++next;
        }
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

bool ContinuesCluster(std::u32string_view characters, std::size_t index) {
    if (index == 0 || index >= characters.size())
        return false;
    const char32_t previous = characters[index - 1];
    const char32_t c = characters[index];
    // After a virama the next consonant joins the cluster: क, virama, ष are three code points but
    // one cluster.
    const bool isConjunct = previous == devanagariVirama && c >= U'क' && c <= U'ह';
    return fribidi_get_bidi_type(c) == FRIBIDI_TYPE_NSM || IsSpacingMark(c) || isConjunct ||
           c == zeroWidthJoiner || c == zeroWidthNonJoiner || previous == zeroWidthJoiner;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

std::string Truncate(std::string_view text, int maxCharacters) {
    const std::u32string characters = DecodeUtf8(text);
    std::size_t length = maxCharacters > 0 ? maxCharacters : 0;
    // Steps back to the start of a cluster. For e, U+0301, x a limit of 1 gives an empty text, a
    // limit of 2 keeps the first two. A limit at or past the end stops at once.
    while (ContinuesCluster(characters, length))
        --length;
    return EncodeUtf8(characters.substr(0, length));
}

std::vector<std::string> SplitIntoClusters(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<std::string> clusters;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        // Index 0 never continues a cluster, so `back()` has an element from the first round on.
        if (!ContinuesCluster(characters, index))
            clusters.emplace_back();
        clusters.back() += EncodeUtf8({&characters[index], 1});
    }
    return clusters;
}

} // namespace engine

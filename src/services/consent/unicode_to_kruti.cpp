/*
 * Turns Devanagari from the order in which it is stored into glyph codes in the order in which it
 * is seen. Convert first works on code points: straight quotes are paired, dotted letters split,
 * and each syllable rearranged. The result goes back to UTF-8, where the table swaps sequences for
 * glyphs, entry by entry. Rearranging must come before the table, since it finds syllables by
 * their Devanagari consonants, which the table replaces.
 */
#include "services/consent/unicode_to_kruti.h"

#include "engine/text/utf8.h"
#include "services/texts.h"

#include <algorithm>
#include <utility>

namespace Orvet::UnicodeToKruti {
namespace {

constexpr char32_t virama = 0x094d;
constexpr char32_t nukta = 0x093c;
constexpr char32_t shortI = 0x093f;
constexpr char32_t ra = U'र';
constexpr char32_t shortIGlyph = U'f';
constexpr char32_t rephGlyph = U'Z';
constexpr std::u32string_view vowelSigns = U"ािीुूृेैोौं:ँॅ";

/// Applied in this order, so a sequence comes before its parts, and punctuation, whose places the letters
/// take, comes first. A dotted letter is written as its plain letter and the nukta.
// clang-format off
constexpr std::pair<std::string_view, std::string_view> glyphs[] = {
    // Punctuation and digits
    {"{", "¿"}, {"}", "À"}, {"=", "¾"}, {"(", "¼"}, {")", "½"}, {"-", "&"}, {".", "-"}, {"/", "@"},
    {"?", "\\"}, {",", "]"}, {";", "("}, {":", "%"}, {"।", "A"}, {"॥", "AA"}, {"॰", "Œ"},
    {"ऽ", "·"}, {"‘", "^"}, {"’", "*"}, {"“", "Þ"}, {"”", "ß"},
    {"०", "å"}, {"१", "ƒ"}, {"२", "„"}, {"३", "…"}, {"४", "†"},
    {"५", "‡"}, {"६", "ˆ"}, {"७", "‰"}, {"८", "Š"}, {"९", "‹"},
    // Dotted letters
    {"क\u093c्", "D+"}, {"ख\u093c्", "[+"}, {"ग\u093c्", "X+"}, {"ज\u093c्", "T+"}, {"फ\u093c्", "¶+"},
    {"ख\u093c", "[+k"}, {"फ\u093c", "Q+"},
    // Conjuncts with a shape of their own
    {"क्ष्", "{"}, {"क्ष", "{k"}, {"त्र्", "«"}, {"त्र", "="}, {"ज्ञ", "K"}, {"श्र", "J"},
    {"त्त्", "Ù"}, {"त्त", "Ùk"}, {"क्त", "Dr"}, {"क्क", "ô"}, {"न्न्", "™"}, {"न्न", "é"},
    {"द्द", "í"}, {"द्ध", ")"}, {"द्य", "|"}, {"द्व", "}"}, {"द्म", "ù"}, {"द्र", "æ"},
    {"ट्ट", "ê"}, {"ट्ठ", "ë"}, {"ठ्ठ", "ð"}, {"ड्ड", "ì"}, {"ड्ढ", "ï"},
    {"ह्न", "à"}, {"ह्य", "á"}, {"ह्म", "ã"}, {"ह्र", "ºz"},
    {"छ्य", "Nî"}, {"ट्य", "Vî"}, {"ठ्य", "Bî"}, {"ड्य", "Mî"}, {"ढ्य", "<î"},
    {"छ्र", "Nª"}, {"ट्र", "Vª"}, {"ड्र", "Mª"}, {"ढ्र", "<ª"},
    {"क्र", "Ø"}, {"प्र", "ç"}, {"फ्र", "Ý"}, {"ग्र", "xz"}, {"्र", "z"},
    {"रु", "#"}, {"रू", ":"}, {"हृ", "â"}, {"कृ", "Ñ"}, {"दृ", "–"},
    // Vowels
    {"ऑ", "v‚"}, {"ओ", "vks"}, {"औ", "vkS"}, {"आ", "vk"}, {"अ", "v"}, {"ई", "bZ"}, {"इ", "b"},
    {"उ", "m"}, {"ऊ", "Å"}, {"ऐ", ",s"}, {"ऍ", ",W"}, {"ए", ","}, {"ऋ", "_"},
    // Half consonants
    {"क्", "D"}, {"ख्", "["}, {"ग्", "X"}, {"घ्", "?"}, {"च्", "P"}, {"ज्", "T"}, {"झ्", "÷"},
    {"ण्", "."}, {"त्", "R"}, {"थ्", "F"}, {"ध्", "/"}, {"न्", "U"}, {"प्", "I"}, {"फ्", "¶"},
    {"ब्", "C"}, {"भ्", "H"}, {"म्", "E"}, {"य्", "¸"}, {"ल्", "Y"}, {"व्", "O"}, {"श्", "'"},
    {"ष्", "\""}, {"स्", "L"}, {"ह्", "º"},
    // Consonants
    {"क", "d"}, {"ख", "[k"}, {"ग", "x"}, {"घ", "?k"}, {"ङ", "³"}, {"च", "p"}, {"छ", "N"}, {"ज", "t"},
    {"झ", ">"}, {"ञ", "¥"}, {"ट", "V"}, {"ठ", "B"}, {"ड", "M"}, {"ढ", "<"}, {"ण", ".k"}, {"त", "r"},
    {"थ", "Fk"}, {"द", "n"}, {"ध", "/k"}, {"न", "u"}, {"प", "i"}, {"फ", "Q"}, {"ब", "c"}, {"भ", "Hk"},
    {"म", "e"}, {"य", ";"}, {"र", "j"}, {"ल", "y"}, {"ळ", "G"}, {"व", "o"}, {"श", "'k"}, {"ष", "\"k"},
    {"स", "l"}, {"ह", "g"},
    // Signs
    {"ॉ", "‚"}, {"ो", "ks"}, {"ौ", "kS"}, {"ा", "k"}, {"ी", "h"}, {"ु", "q"}, {"ू", "w"}, {"ृ", "`"},
    {"े", "s"}, {"ै", "S"}, {"ं", "a"}, {"ँ", "¡"}, {"ः", "%"}, {"ॅ", "W"}, {"\u093c", "+"}, {"्", "~"},
};
// clang-format on

bool IsConsonant(char32_t character) {
    // Precomposed letters such as U+0958 lie outside this range, so they count as consonants only
    // once SplitNuktaLetters has taken them apart.
    return character >= U'क' && character <= U'ह';
}

// The first quote opens, the next closes, and so on: 'a' becomes ^a*. This has to run before the
// table, which writes the half श as a straight single quote and the half ष as a double one.
void AlternateQuotes(std::u32string& text, char32_t quote, char32_t opening, char32_t closing) {
    bool isOpen = false;
    for (char32_t& character : text)
        if (character == quote)
            character = std::exchange(isOpen, !isOpen) ? closing : opening;
}

std::u32string SplitNuktaLetters(const std::u32string& text) {
    constexpr std::u32string_view dotted =
        U"\u0929\u0931\u0934\u0958\u0959\u095a\u095b\u095c\u095d\u095e\u095f";
    // Matched to `dotted` by position, so both must keep the same length and order: U+0958 is at
    // index 3 and gives क, then the nukta.
    constexpr std::u32string_view plain = U"नरळकखगजडढफय";
    std::u32string split;
    for (const char32_t character : text) {
        if (const std::size_t at = dotted.find(character); at != dotted.npos)
            split += {plain[at], nukta};
        else
            split += character;
    }
    return split;
}

/// Past the consonant at `start`, with its nukta and whatever viramas join to it.
std::size_t EndOfCluster(const std::u32string& text, std::size_t start) {
    std::size_t end = start + 1;
    // `end` may equal the size: the string then yields a null character, which is neither nukta
    // nor virama.
    if (text[end] == nukta)
        ++end;
    // Each virama with a consonant after it carries the cluster on: for स्थि the result is 3, past
    // स, the virama and थ.
    return text[end] == virama && IsConsonant(text[end + 1]) ? EndOfCluster(text, end + 1) : end;
}

/// The short i is seen before its consonants, and the reph (a leading ra) after their vowel signs.
std::u32string InVisualOrder(const std::u32string& text) {
    std::u32string visual;
    for (std::size_t at = 0; at < text.size();) {
        if (!IsConsonant(text[at])) {
            visual += text[at] == shortI ? shortIGlyph : text[at];
            ++at;
            continue;
        }
        // The checks stop at the first mismatch, so `at + 2` is read only when `at + 1` holds a
        // virama and thus lies inside the string.
        const bool hasReph = text[at] == ra && text[at + 1] == virama && IsConsonant(text[at + 2]);
        const std::size_t start = hasReph ? at + 2 : at;
        at = std::min(text.find_first_not_of(vowelSigns, EndOfCluster(text, start)), text.size());

        std::u32string syllable = text.substr(start, at - start);
        // For र्कि the syllable starts after the reph's two characters, the i is cut out and its
        // glyph goes first, and the reph closes it: f, क, Z, which the table makes fdZ.
        if (std::erase(syllable, shortI) > 0)
            visual += shortIGlyph;
        visual += syllable;
        if (hasReph)
            visual += rephGlyph;
    }
    return visual;
}

} // namespace

std::string Convert(const std::string& text) {
    std::u32string characters = engine::DecodeUtf8(text);
    AlternateQuotes(characters, U'\'', U'^', U'*');
    AlternateQuotes(characters, U'"', U'Þ', U'ß');
    std::string converted = engine::EncodeUtf8(InVisualOrder(SplitNuktaLetters(characters)));
    // Every entry also sees what earlier ones wrote, so a glyph must not be the key of a later
    // entry. The hyphen goes before the full stop for this reason: in the other order a full stop
    // would become - and then &.
    for (const auto& [devanagari, glyph] : glyphs)
        converted = game::texts::Replaced(std::move(converted), devanagari, glyph);
    return converted;
}

} // namespace Orvet::UnicodeToKruti

/*
 * Trims, lower-cases and replaces within texts byte by byte, returning new strings and leaving the
 * caller's text as it was.
 */
#include "services/texts.h"

namespace game::texts {

std::string Trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == text.npos)
        return {};
    // For " ab " the first letter is at 1 and the last at 2, so the length is 2 + 1 - 1 = 2.
    return std::string(text.substr(first, text.find_last_not_of(whiteSpace) + 1 - first));
}

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

std::string LowerCased(std::string text) {
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return text;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // An empty text is found at every position, so the loop below would never end.
    if (from.empty())
        return text;
    // The search goes on behind the inserted text, so replacing "a" by "aa" does not find its own
    // result again.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace game::texts

/*
 * Shapes a paragraph once and sums its advances, so the width of any stretch is the difference of
 * two widthBefore entries. For each line, Wrap has EndOfLine walk ahead while noting the last
 * place to break, and LineOf trims and measures the result. GlyphsOf shapes a broken line afresh,
 * since joining and reordering depend on where the line ends.
 */
#include "engine/text/paragraph.h"

#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

#include <linebreak.h>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// Korean, and Japanese loanwords in katakana, may be broken anywhere but read better with their words whole.
bool IsInsideWord(char32_t before, char32_t after) {
    const auto areBoth = [&](char32_t first, char32_t last) {
        return before >= first && before <= last && after >= first && after <= last;
    };
    return areBoth(U'가', U'힣') || areBoth(U'ァ', U'ー');
}

/// Thai has no blanks between words. Without a dictionary, the sure places are before a vowel that opens a
/// syllable and after one that closes it.
bool IsThaiSyllableBreak(char32_t before, char32_t after) {
    const auto opens = [](char32_t c) { return c >= U'เ' && c <= U'ไ'; };
    const bool closes = before == U'ะ' || before == U'ำ' || before == U'ๆ';
    // An opening vowel is left out, so that no break falls between two of them.
    const bool followsThai = before >= U'ก' && before <= U'๎' && !opens(before);
    return (followsThai && opens(after)) || (closes && after >= U'ก' && after <= U'ฮ');
}

std::vector<bool> FindBreaks(const std::u32string& text) {
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    const std::vector<utf32_t> codes(text.begin(), text.end());
    std::vector<char> after(text.size());
    if (!text.empty())
        set_linebreaks_utf32(codes.data(), codes.size(), nullptr, after.data());

    // The start and the end of the text always count as places to break.
    std::vector<bool> mayBreakBefore(text.size() + 1, true);
    for (std::size_t index = 1; index < text.size(); ++index) {
        // The library reports breaks after a character, hence index - 1. The comparison takes in
        // compulsory breaks as well, which become merely possible ones here.
        const bool isAllowed =
            after[index - 1] <= LINEBREAK_ALLOWBREAK || IsThaiSyllableBreak(text[index - 1], text[index]);
        mayBreakBefore[index] =
            isAllowed && !IsInsideWord(text[index - 1], text[index]) && !ContinuesCluster(text, index);
    }
    return mayBreakBefore;
}

} // namespace

// Members are initialised in the order of the header, which matters: direction, glyphs and breaks
// read `text`, and shaping also needs the family and direction.
Paragraph::Paragraph(std::u32string characters, const TextStyle& style)
    : text(std::move(characters)), family(style.font),
      direction(style.inDisplayOrder ? Direction::AsWritten : DirectionOfParagraph(text)),
      glyphs(Shape(text, direction, family)), widthBefore(text.size() + 1), mayBreakBefore(FindBreaks(text)) {
    // Each advance goes one place past its character, so advances of 0.5, 0.6 and 0.3 sum to 0,
    // 0.5, 1.1, 1.4. Glyphs may come in any order.
    for (const ShapedGlyph& glyph : glyphs)
        widthBefore[glyph.character + 1] += glyph.advance;
    std::partial_sum(widthBefore.begin(), widthBefore.end(), widthBefore.begin());
}

std::vector<Paragraph::Line> Paragraph::Wrap(float maxWidth, bool splitsWords) const {
    // Even an empty text gives one line, so blank lines keep their height.
    if (widthBefore.back() <= maxWidth)
        return {{0, text.size(), widthBefore.back()}};

    std::vector<Line> lines;
    std::size_t begin = 0;
    do {
        const std::size_t end = EndOfLine(begin, maxWidth, splitsWords);
        lines.push_back(LineOf(begin, end));
        begin = end;
    } while (begin < text.size());
    // Right-to-left text in display order has its first words at the end.
    if (direction == Direction::AsWritten && HasRightToLeftLetters(text))
        std::reverse(lines.begin(), lines.end());
    return lines;
}

std::vector<ShapedGlyph> Paragraph::GlyphsOf(const Line& line) const {
    // Only the whole text can be this long, so its glyphs serve as they are.
    if (line.end - line.begin == text.size())
        return glyphs;
    return Shape(std::u32string_view(text).substr(line.begin, line.end - line.begin), direction, family);
}

Paragraph::Line Paragraph::LineOf(std::size_t begin, std::size_t end) const {
    while (end > begin && text[end - 1] == U' ')
        --end;
    return {begin, end, widthBefore[end] - widthBefore[begin]};
}

// For "aa bb" with advances of 1 and a width of 3.5, "aa " measures 2 without its blank and leaves
// lastWordEnd at 3; "aa b" measures 4, so 3 is returned.
std::size_t Paragraph::EndOfLine(std::size_t begin, float maxWidth, bool splitsWords) const {
    std::size_t lastWordEnd = begin;
    std::size_t lastClusterEnd = begin;
    for (std::size_t end = begin + 1; end <= text.size(); ++end) {
        if (ContinuesCluster(text, end))
            continue;
        if (LineOf(begin, end).width > maxWidth) {
            if (lastWordEnd > begin)
                return lastWordEnd;
            // Otherwise the word sticks out up to its next break. A first cluster that is too wide
            // is taken all the same, so every line moves on.
            if (splitsWords && lastClusterEnd > begin)
                return lastClusterEnd;
        }
        lastClusterEnd = end;
        if (mayBreakBefore[end])
            lastWordEnd = end;
    }
    return text.size();
}

} // namespace engine

/*
 * Checks text from raw UTF-8 through shaping to finished layout, without a window or scene. Most
 * tests build a TextLayout for a given box and compare its size, line count or final font size.
 * Others call the shaping and UTF-8 functions directly, where the exact order of characters
 * matters.
 */
#include "engine/text/arabic_shaper.h"
#include "engine/text/shaping.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A box without limits, in which text keeps its natural size.
const Vec2 unbounded{infinity, infinity};

std::vector<std::size_t> OrderOf(std::u32string_view text, Direction direction) {
    std::vector<std::size_t> order;
    for (const ShapedGlyph& glyph : Shape(text, direction, {}))
        if (glyph.advance > 0)
            order.push_back(glyph.character);
    return order;
}

TEST(TextTest, EveryScriptHasGlyphsAndWrapsWithinItsBox) {
    for (const char* text :
         {"Win three battles to reach the next league", "Выиграйте три боя, чтобы подняться выше",
          "赢得三场战斗即可晋级下一个联赛", "次のリーグに進むには三回勝利しよう",
          "다음 리그에 오르려면 세 번 승리하세요", "ชนะสามครั้งเพื่อเลื่อนไปยังลีกถัดไป",
          "अगली लीग में पहुँचने के लिए तीन लड़ाइयाँ जीतें", "נצחו בשלושה קרבות כדי לעלות ליגה",
          "اربح ثلاث معارك للوصول إلى الدوري التالي", "Donaudampfschifffahrtsgesellschaft"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(HasGlyphs(text));
        // Shrinking is off, so even the single long German word has to break to stay within 200.
        const TextLayout unshrunk(text, {.size = 30, .wrap = true, .shrinkToFit = false}, {200, infinity});
        EXPECT_LE(unshrunk.Size().x, 201);
        EXPECT_GT(unshrunk.LineCount(), 1);
    }
    EXPECT_FALSE(HasGlyphs("\U0010fffd"));
}

TEST(TextTest, ShrinksJustEnoughAndNoFurtherThanItsMinimum) {
    const Vec2 natural = TextLayout("GAME OVER", {.size = 40}, unbounded).Size();
    const TextLayout snug("GAME OVER", {.size = 40, .wrap = true}, natural);
    EXPECT_EQ(snug.FontSize(), 40);
    EXPECT_EQ(snug.LineCount(), 1);
    // Half the natural width halves the size to 20, and below a quarter of the height brings it to
    // 10.
    EXPECT_NEAR(TextLayout("GAME OVER", {.size = 40}, {natural.x / 2, 100}).FontSize(), 20, 0.1);
    EXPECT_NEAR(TextLayout("GAME OVER", {.size = 40}, {1000, natural.y / 4}).FontSize(), 10, 0.1);
    EXPECT_EQ(TextLayout("GAME OVER", {.size = 40, .minSize = 30}, {10, 10}).FontSize(), 30);
    // A single word shrinks to fit its line rather than being broken, even with wrapping on.
    EXPECT_EQ(TextLayout("UPGRADES", {.size = 40, .wrap = true}, {100, 500}).LineCount(), 1);
    EXPECT_EQ(TextLayout("シルバーリーグ", {.size = 40, .wrap = true}, {100, 500}).LineCount(), 1);
}

TEST(TextTest, AllCapitalsLaysSmallLettersOutAsCapitals) {
    EXPECT_EQ(TextLayout("Grün, бой", {.allCapitals = true}, unbounded).Size().x,
              TextLayout("GRÜN, БОЙ", {}, unbounded).Size().x);
}

TEST(TextTest, RightToLeftTextIsReorderedAroundItsNumbersUnlessInDisplayOrder) {
    const std::u32string text = U"אב 12";
    // The digits come first on screen but keep their own order, 3 then 4, while the space and
    // letters run backwards.
    EXPECT_EQ(OrderOf(text, DirectionOfParagraph(text)), (std::vector<std::size_t>{3, 4, 2, 1, 0}));
    EXPECT_EQ(OrderOf(text, Direction::AsWritten), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

TEST(TextTest, ArabicGetsItsJoinedFormsInDisplayOrderLineByLine) {
    // Four letters become three forms, as lam and alef join into one. The line break stays in
    // place.
    EXPECT_EQ(ShapeArabic("سلام\nok"), "\ufee1\ufefc\ufeb3\nok");
}

TEST(TextTest, OddInputIsLaidOut) {
    EXPECT_EQ(TextLayout("", {}, {100, 100}).LineCount(), 0);
    EXPECT_EQ(TextLayout("a\r\n\nb", {}, unbounded).LineCount(), 3);
    // Starts with a mark that has no base letter and ends with bytes that are not valid UTF-8.
    EXPECT_GT(TextLayout("\u0301a\xff\xc3", {}, unbounded).Size().x, 0);
    EXPECT_EQ(TextLayout("no room", {.wrap = true}, {0, 0}).Size(), Vec2(0, 0));
}

TEST(Utf8Test, CountsSplitsAndTruncatesWithoutPartingALetterFromItsMarks) {
    EXPECT_EQ(CountCharacters("я中\xff!"), 4);
    EXPECT_EQ(SplitIntoClusters("e\u0301ที่कि"), (std::vector<std::string>{"e\u0301", "ที่", "कि"}));
    // Cutting after three code points would part the e from its accent, so the whole letter goes.
    EXPECT_EQ(Truncate("abe\u0301", 3), "ab");
    EXPECT_EQ(Truncate("Привет", 3), "При");
    EXPECT_EQ(Truncate("ab", 9), "ab");
}

} // namespace
} // namespace engine

/*
 * Checks how playtest scenarios are read: splitting lines into steps, writing out repeats,
 * reporting mistakes by line, and comparing readings. Only parsing and checking happen here; no
 * step is run.
 */
#include "playtest/checks.h"
#include "playtest/commands.h"
#include "playtest/scenario.h"

#include <gmock/gmock.h>

namespace playtest {
namespace {

using testing::ElementsAre;

std::vector<Step> Parse(const std::string& text) {
    std::istringstream stream(text);
    return ParseScenario(stream);
}

TEST(Scenario, SplitsWordsAtBlanksOutsideQuotes) {
    const std::vector<Step> steps =
        Parse("# A title\n\n  set\t\"LET'S #1\" '{\"a\": 1}' \"\" it's  # why\r\n");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].command, "set");
    EXPECT_THAT(steps[0].arguments, ElementsAre("LET'S #1", "{\"a\": 1}", "", "it's"));
}

TEST(Scenario, WritesOutNestedRepeatsWithTheirOwnLineNumbers) {
    std::vector<int> lines;
    for (const Step& step : Parse("repeat 2\n a\n repeat 3\n b\n end\n end\n c"))
        lines.push_back(step.line);
    EXPECT_THAT(lines, ElementsAre(2, 4, 4, 4, 2, 4, 4, 4, 7));
}

TEST(Scenario, NamesTheLineOfAMistakeBeforeAnythingRuns) {
    for (const std::string mistake : {"tap \"OPEN", "end", "repeat 2", "repeat twice\nend", "tpa PLAY", "tap",
                                      "see TWO WORDS", "wait 1 2", "wait 1s", "hold move 1", "until see A",
                                      "until tap A\nend", "until pref coins\nend", "include missing.play"}) {
        try {
            for (const Step& step : Parse("see \"TWO WORDS\" 2.5\n" + mistake))
                Check(step);
            ADD_FAILURE() << "accepted: " << mistake;
        } catch (const ScenarioError& error) {
            EXPECT_EQ(error.line, 2) << mistake;
        }
    }
}

TEST(Scenario, ComparesAReadingWithWhatIsExpected) {
    // The third argument stands in for "noted", so noted+2 is 12. ~2 accepts 12 but ~3 does not:
    // it looks for part of the text, not a near value.
    for (const char* expected : {"12", ">9", "<13", "!1", "~2", "noted+2", ">noted", "!noted"})
        EXPECT_TRUE(Matches("12", expected, "10")) << expected;
    for (const char* expected : {"1", ">12", "<12", "!12", "~3", "noted", "noted-2", "<noted", "none"})
        EXPECT_FALSE(Matches("12", expected, "10")) << expected;
    // A reading that is no number must not pass as 0.
    EXPECT_FALSE(Matches("none", "<1", ""));
}

} // namespace
} // namespace playtest

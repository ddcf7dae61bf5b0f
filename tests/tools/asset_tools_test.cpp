/*
 * Runs the asset tools as separate programs and checks what they write or how they refuse. Each
 * test gets its own temporary folder, where the input, output and error text are plain files that
 * the checks read back.
 */
#include "engine/core/data.h"
#include "engine/platform/temporary_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {

namespace {

// A file that cannot be opened gives an empty string.
std::string Contents(const std::string& path) {
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

struct AssetTools : testing::Test {
    /// Runs a program from beside this one on that input; false when it refuses.
    bool Run(const std::string& tool, const std::string& input) {
        // The temporary stream closes at the end of this statement, so the input is complete
        // before the program starts.
        std::ofstream(folder.Path() + "/in") << input;
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(tool);
        const std::string command =
            "cd '" + folder.Path() + "' && '" + program.string() + "' in out >log 2>errors";
        return std::system(command.c_str()) == 0;
    }

    void ExpectRefusal(const std::string& tool, const std::string& input, const std::string& message) {
        EXPECT_FALSE(Run(tool, input)) << input;
        EXPECT_THAT(Contents(folder.Path() + "/errors"), testing::StartsWith(message));
        // A refused input must leave no output behind; this holds only if no earlier run in the
        // test succeeded.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/out"));
    }

    engine::TemporaryFolder folder;
};

TEST_F(AssetTools, TheImportedTextsAreUpToDate) {
    ASSERT_TRUE(Run("import_texts", engine::ReadAsset("text/texts.csv")));
    EXPECT_TRUE(Contents(folder.Path() + "/out") == engine::ReadAsset("text/texts.json"))
        << "run: import_texts assets/text/texts.csv assets/text/texts.json";
}

TEST_F(AssetTools, ImporterRefusesBadRowsByLine) {
    const std::string rest = std::string(27, ',') + "\n";
    const std::string start = "key" + rest + "\"two,\nlines\"" + rest + "\nA" + rest;
    ExpectRefusal("import_texts", start + "A" + rest, "in:6: the key \"A\" is already on line 5");
    ExpectRefusal("import_texts", start + "B,,\n", "in:6: the row has 3 of 28 columns");
    // The open quote swallows the following row too, yet the message names the line where it
    // began.
    ExpectRefusal("import_texts", start + "\"B" + rest + "C" + rest, "in:6: a quote is never closed");
}

TEST_F(AssetTools, SynthesiserRefusesBadRecipesByLine) {
    const std::string start = "# A beep.\nlength 1\nvoice beep sine\n";
    ExpectRefusal("synth", start + "voice hum saw decai=1\n", "in:4: unknown setting 'decai'");
    ExpectRefusal("synth", start + "play beep 0 1 H4\n", "in:4: unknown note 'H'");
    ExpectRefusal("synth", start + "play beep 2 1\n", "in:4: a note starts outside");
    ExpectRefusal("synth", start + "pattern bar x . x\n", "in:4: a bar has 16 steps");
}

} // namespace

} // namespace test

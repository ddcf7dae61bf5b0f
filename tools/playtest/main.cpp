/*
 * Runs a scenario from the command line. The file is read and its steps are checked before a
 * Session exists; then they run in order, with event lines going to standard output. Errors travel
 * up as exceptions to main, which prints them to standard error and turns them into the exit code.
 */
#include "engine/platform/data_folder.h"
#include "engine/platform/screen_size.h"
#include "engine/platform/temporary_folder.h"
#include "playtest/commands.h"
#include "playtest/eyes.h"
#include "playtest/session.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace playtest {
namespace {

struct Options {
    engine::SimulatedPlatform::Options platform;
    std::string size = "1280x720";
    std::string file;
};

void Describe(CLI::App& commandLine, Options& options) {
    // Has to come before the options are added, as they take over this setting on creation. It
    // makes the help show the values that Options starts with.
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--seed", options.platform.seed, "The same seed gives the same game");
    commandLine.add_option("--size", options.size, "The screen's size, as WxH");
    commandLine.add_option("--locale", options.platform.locale, "Language and region, as ll_CC");
    commandLine.add_option("--data-dir", options.platform.dataFolder,
                           "Where the saves and the log are kept; by default in a temporary folder");
    commandLine.add_option("FILE", options.file, "The scenario; - reads standard input")->required();
    commandLine.footer(
        "Lines of a scenario. Those that wait give up after 10 s of game time, or after SECONDS.\n" +
        DescribeCommands());
}

std::vector<Step> ReadScenario(const std::string& path) {
    return path == "-" ? ParseScenario(std::cin) : ReadScenarioFile(path);
}

void Play(Options options) {
    const std::vector<Step> steps = ReadScenario(options.file);
    // A separate pass, so that a mistake in the last step is reported before the first one is
    // played.
    for (const Step& step : steps)
        Check(step);

    // Declared before the session and therefore destroyed after it, so the folder outlasts the
    // game that saves into it. It stays empty when a data folder was given.
    std::optional<engine::TemporaryFolder> temporary;
    if (options.platform.dataFolder.empty())
        options.platform.dataFolder = temporary.emplace().Path();
    engine::OpenLogIn(options.platform.dataFolder);

    Session session(options.platform, engine::ParseScreenSize(options.size));
    const engine::Object printer;
    // std::endl flushes each line, so a reader at the other end of a pipe can follow along.
    session.onEventLine.Subscribe(printer, [](const std::string& line) { std::cout << line << std::endl; });
    try {
        for (const Step& step : steps)
            Run(step, session);
    } catch (const ScenarioError&) {
        // The screen has to be described here, because the session is gone by the time main
        // catches the error.
        if (session.IsRunning())
            std::cerr << "On the screen:\n" << DescribeScreen();
        throw;
    }
}

} // namespace
} // namespace playtest

int main(int argc, char** argv) {
    playtest::Options options;
    CLI::App commandLine("Plays the real game from a scenario, on a simulated clock.", "playtest");
    Describe(commandLine, options);
    try {
        commandLine.parse(argc, argv);
        playtest::Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0. The library's
        // other codes all become EXIT_FAILURE.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const playtest::ScenarioError& error) {
        std::cerr << options.file << ':' << error.line << ": " << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}

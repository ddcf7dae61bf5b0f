/*
 * Starts the game from the command line. The options are declared first and filled in by the
 * parser; then the log, platform, window, engine and loop are set up in that order, and the loop
 * runs until the game ends. Errors end in a message and a failing exit code.
 */
#include "engine/engine.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/fatal_error.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/screen_size.h"
#include "scenes/game.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr const char* programName = "cratertide";
constexpr const char* title = "Cratertide";

// The values here are the defaults, which stay when an option is not given. An empty dataFolder
// means the user's own data folder.
struct Options {
    std::string dataFolder;
    std::string size = "1280x720";
    std::string locale;
    bool fullscreen = false;
};

// The parser keeps references to the fields of `options` and writes to them later, so `options`
// must outlive the parse.
void Describe(CLI::App& commandLine, Options& options) {
    commandLine.set_version_flag("--version", std::string(title) + " " + engine::Version());
    commandLine.add_option("--data-dir", options.dataFolder, "Where the saves and the log are kept")
        ->option_text("DIR [~/.local/share/cratertide]");
    // The bracketed size is mere help text and has to be changed together with Options::size.
    commandLine.add_option("--size", options.size, "The window's size")->option_text("WxH [1280x720]");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.add_option("--locale", options.locale, "Language and region, in place of the system's")
        ->option_text("ll_CC");
}

void Play(const Options& options) {
    const engine::Vec2i size = engine::ParseScreenSize(options.size);
    const std::string dataFolder =
        options.dataFolder.empty() ? engine::UserDataFolder(programName) : options.dataFolder;

    engine::OpenLogIn(dataFolder);
    engine::DesktopPlatform platform(dataFolder, options.locale);
    engine::GlWindow window({.title = title, .size = size, .fullscreen = options.fullscreen});
    engine::SetWindowIcon(window, "brand/emblem");

    engine::Engine engine(platform);
    engine::MainLoop loop(engine, window);
    // Declared last, so it is destroyed first, while the loop, engine, window and platform still
    // exist.
    game::Game game;
    loop.Run();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Small armed vehicles fight on crumbling islands above a rising tide.", programName);
    Describe(commandLine, options);
    try {
        commandLine.parse(argc, argv);
        Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version arrive as exceptions too. Success derives from ParseError, and that
        // from std::exception, so the handlers must go from the special to the general.
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::cerr << programName << ": " << error.what() << "; see --help\n";
    } catch (const std::exception& error) {
        engine::ReportFatalError(programName, error.what());
    }
    return EXIT_FAILURE;
}

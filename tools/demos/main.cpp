// Shows the libraries and older components that the game itself does not use.

#include "demos/stage.h"
#include "demos/visitor.h"
#include "engine/engine.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/simulated_platform.h"
#include "engine/platform/temporary_folder.h"
#include "scenes/shell/shell_builders.h"
#include "scenes/tuning.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace demos {
namespace {

// One entry of the table below. `name` is what the command line expects and also begins the path
// of the pictures; `title` serves the list, the caption and the window.
struct Demo {
    const char* name;
    const char* title;
    const char* controls;
    Rehearsal (*build)(Node& root);
};

constexpr Demo allDemos[] = {
    {"pixel", "Pixel terrain", "Left button: dig   ·   Right button: build   ·   B: drop a ball",
     BuildPixelDemo},
    {"pixel_masked", "Pixel terrain, shown through a mask",
     "Left button: dig   ·   Right button: put earth back   ·   B: drop a ball", BuildMaskedPixelDemo},
    {"walker", "The walking digger", "A, D: drive   ·   Space: dig", BuildWalkerDemo},
    {"mole", "The animated digger", "A, D: run   ·   Space: swing the spade", BuildMoleDemo},
    {"spade", "The pointer digger", "Click: dig   ·   W, A, S, D: move the view   ·   Wheel: zoom",
     BuildSpadeDemo},
    {"vehicle", "The older vehicle", "A, D: drive   ·   Stick: aim, and let go to fire", BuildVehicleDemo},
    {"leaderboard", "The older leaderboard", "Win or lose a match, and watch your row travel",
     BuildLeaderboardDemo},
    {"rank", "The rank pop-up", "Climb or fall, then close the pop-up", BuildRankDemo},
    {"privacy", "The old privacy window", "Read the policy or the terms, then accept", BuildPrivacyDemo},
    {"lookups", "Lookup timing", "Space: measure", BuildLookupDemo},
};

// The name must match exactly. The result refers to the constant table, so it stays valid for the
// whole run.
const Demo& FindDemo(const std::string& name) {
    for (const Demo& demo : allDemos)
        if (demo.name == name)
            return demo;
    throw std::runtime_error("there is no demo \"" + name + "\"; run without a name for the list");
}

// Needs a running engine, because it works on the scene's root; both callers create one first.
// Physics is set up before the demo adds its bodies.
Rehearsal Build(const Demo& demo) {
    Node& root = engine::SceneRoot();
    SetUpPhysics();
    BuildLocalization(root);
    AddCaption(root, demo.title, demo.controls);
    return demo.build(root);
}

// Each object here is used by a later one, and they are destroyed in reverse order: the loop and
// the engine go before the window and the platform, and the folder for saves goes last.
void Show(const Demo& demo) {
    const engine::TemporaryFolder saves;
    engine::DesktopPlatform platform(saves.Path(), "en_US");
    engine::GlWindow window({.title = demo.title});
    engine::SetWindowIcon(window, "brand/emblem");
    engine::Engine runtime(platform);
    engine::MainLoop loop(runtime, window);
    // The returned rehearsal is dropped, as the user plays the demo here.
    Build(demo);
    loop.Run();
}

void Rehearse(const Demo& demo, const std::string& pictureFolder) {
    engine::SimulatedPlatform platform;
    engine::Engine runtime(platform);
    // The folder "shots" and the demo "mole" give "shots/mole"; without a folder the path stays
    // empty.
    Visitor visitor(pictureFolder.empty() ? "" : pictureFolder + "/" + demo.name);
    // Builds the scene and plays the script at once. A failed expectation throws, which skips the
    // last look and ends in `main`.
    Build(demo)(visitor);
    visitor.Look();
}

} // namespace
} // namespace demos

int main(int argc, char** argv) {
    std::string name;
    std::string pictureFolder;
    bool rehearse = false;
    // The options build on each other: pictures need a rehearsal, and a rehearsal needs a name, so
    // the parser turns down any other mix.
    CLI::App commandLine("Shows the side libraries and older components of Cratertide.", "demos");
    CLI::Option* named =
        commandLine.add_option("name", name, "The demo to show; without one they are listed");
    CLI::Option* headless =
        commandLine.add_flag("--rehearse", rehearse, "Play it with scripted input and no window")
            ->needs(named);
    commandLine.add_option("--pictures", pictureFolder, "Save pictures of the rehearsal in this folder")
        ->check(CLI::ExistingDirectory)
        ->needs(headless);
    // The macro returns from `main` by itself after a wrong option or a call for help.
    CLI11_PARSE(commandLine, argc, argv);

    // Unknown names and failed rehearsals both arrive here as exceptions, and the exit code lets a
    // calling script tell them from success.
    try {
        if (name.empty())
            for (const demos::Demo& demo : demos::allDemos)
                std::cout << fmt::format("{:<14}{}\n", demo.name, demo.title);
        else if (rehearse)
            demos::Rehearse(demos::FindDemo(name), pictureFolder);
        else
            demos::Show(demos::FindDemo(name));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "demos: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

/*
 * Plays the game through its visible buttons on a simulated platform, with the autopilot driving
 * the matches. Launch writes preferences while the game is stopped, starts it and walks to the
 * lobby, and it must come before Play or any call that reads the scene. Play taps a mode, lets a
 * referee watch frame by frame until there is a verdict, and returns to the lobby. Whatever cannot
 * be reached in time ends in an exception that describes the screen.
 */
#include "career/gamer.h"

#include "app/game_manager.h"
#include "career/referee.h"
#include "engine/platform/data_folder.h"
#include "garage/leagues/league_manager.h"
#include "playtest/eyes.h"

#include <algorithm>

namespace career {
namespace {

using engine::inspection::VisibleButton;
using game::GameMode;

constexpr engine::Vec2i screenSize{1280, 720};
constexpr float glanceSeconds = 0.4f;
constexpr float patienceSeconds = 10;
// Also the limit for reaching the lobby, since a new player has the tutorial match on the way.
constexpr float longestMatchSeconds = 300;
/// A lobby that has stayed clear for this many glances has no pop-up left to show.
constexpr int glancesToSettle = 8;
// The clock moves on by this much before each launch, so a wait of up to a day for football is
// over.
constexpr auto footballLock = std::chrono::hours(24);

/// The endings of the names of the buttons that lead toward the lobby, in the order in which they are tried.
constexpr std::string_view waysOnward[] = {"accept", "decline", "continue", "close", "back"};

engine::SimulatedPlatform::Options OptionsFor(const std::string& folder, std::uint64_t seed) {
    engine::OpenLogIn(folder);
    engine::SimulatedPlatform::Options options;
    options.dataFolder = folder;
    options.seed = seed;
    return options;
}

void Require(bool condition, const std::string& problem) {
    if (!condition)
        throw std::runtime_error(problem + "; on the screen:\n" + playtest::DescribeScreen());
}

// A button may be on the screen without a point where it can be pressed, for example under a
// pop-up; that does not count.
bool CanTap(const std::string& label) {
    return std::ranges::any_of(playtest::ButtonsLabelled(label),
                               [](const VisibleButton& button) { return button.pressPoint.has_value(); });
}

} // namespace

// The folder is declared before the session, so its path exists when the options are made.
Gamer::Gamer(std::uint64_t seed) : session(OptionsFor(folder.Path(), seed), screenSize) {
    session.SetAutopilot(true);
}

void Gamer::Launch(const std::vector<std::pair<std::string, int>>& preferences) {
    // A running game is stopped first, so that it cannot overwrite the preferences set below.
    if (session.IsRunning())
        session.Quit();
    for (const auto& [key, value] : preferences)
        session.Platform().Store().SetInt(key, value);
    session.Platform().Store().Commit();
    session.Platform().AdvanceClock(footballLock);
    session.Launch();
    GoToLobby();
    // Each launch builds a new scene, so the manager has to be looked up again.
    manager = engine::SceneRoot().GetInChildren<game::GameManager>().at(0);
}

MatchRecord Gamer::Play(GameMode mode) {
    // Made before the tap, so that it is there to watch from the first frame of the match.
    Referee referee(Scene());
    Tap(mode == GameMode::FOOTBALL ? "football" : mode == GameMode::TEAM ? "team" : "battle");
    // A football match goes on to its end only for one who takes the revive.
    const char* answerToRevive = mode == GameMode::FOOTBALL ? "revive" : "decline";
    int frame = 0;
    const auto isOver = [&] {
        referee.Watch();
        // Looks for the button once per glance, not each frame: at a step of 0.02 seconds, say,
        // every 20th. A failed tap is ignored because the button may not have appeared yet.
        if (++frame % std::lround(glanceSeconds / engine::Time::step) == 0 && !referee.IsPlayerInPlay())
            std::ignore = session.GetHands().TryTap(answerToRevive);
        return referee.HasVerdict();
    };
    Require(session.WaitUntil(isOver, longestMatchSeconds), "the match did not end");
    // Taken before leaving, while the match is still there.
    const MatchRecord record = referee.Record();
    GoToLobby();
    return record;
}

void Gamer::GoToLobby() {
    int clearGlances = 0;
    for (float seconds = 0; clearGlances < glancesToSettle; seconds += glanceSeconds) {
        Require(seconds < longestMatchSeconds, "the lobby cannot be reached");
        // One glance without a free battle button starts the count again. Eight clear ones take
        // about 3.2 seconds, enough for a late pop-up to show.
        clearGlances = CanTap("battle") ? clearGlances + 1 : 0;
        if (clearGlances == 0)
            TapOnward();
        session.Wait(glanceSeconds);
    }
}

void Gamer::TapOnward() {
    std::vector<VisibleButton> buttons = engine::inspection::VisibleButtons();
    // The settings button is dropped because it leads away from the lobby.
    std::erase_if(buttons, [](const VisibleButton& button) {
        return !button.pressPoint || button.nodeName == "settings";
    });
    // The outer loop runs over the endings, so an accept button anywhere wins over a close button
    // listed before it. One tap is made per call, as the screen may change after it.
    for (const std::string_view ending : waysOnward)
        for (const VisibleButton& button : buttons)
            if (button.nodeName.ends_with(ending))
                return session.GetHands().Click(*button.pressPoint);
    // The menu tutorial leaves one button to press.
    if (buttons.size() == 1)
        session.GetHands().Click(*buttons.front().pressPoint);
}

void Gamer::Tap(const std::string& label) {
    Require(session.WaitUntil([&] { return session.GetHands().TryTap(label); }, patienceSeconds),
            "there is no button " + label);
    session.Wait(glanceSeconds);
}

const game::SceneObjects& Gamer::Scene() const {
    return manager->scene;
}

game::RankInfo Gamer::Rank() const {
    return Scene().leagueManager.PlayerRank();
}

// Read from the platform's store, as are the cups, and not from the running scene.
int Gamer::Gold() {
    return session.Platform().Store().GetInt("coins");
}

int Gamer::Cups() {
    return session.Platform().Store().GetInt("Cups");
}

} // namespace career

/*
 * Plays the real game through its own buttons and frames. Waiting is done by RunUntil, which steps
 * frames until a condition holds and throws if that takes too long. Press and ReturnToLobby rely
 * on AwaitButton, which taps away what lies over the wanted button. A battle is StartBattle, then
 * RunFrame while IsFighting, then ReturnToLobby, which leaves the game ready for the next one.
 */
#include "played_game.h"

#include "engine/platform/data_folder.h"
#include "engine/scene/node.h"
#include "match/field_manager.h"
#include "playtest/commands.h"
#include "playtest/eyes.h"
#include "playtest/scenario.h"
#include "vehicles/vehicle.h"

#include <algorithm>

namespace bench {
namespace {

// 36,000 frames, ten minutes of play at 60 frames a second.
constexpr int patienceFrames = 60 * 600;
constexpr int framesBetweenTaps = 30;
constexpr const char* waysOn[] = {"ad_close", "decline", "continue", "close"};

bool CanBePressed(const std::string& label) {
    return std::ranges::any_of(playtest::ButtonsLabelled(label),
                               [](const auto& button) { return button.pressPoint.has_value(); });
}

} // namespace

void StoreReturningPlayer(engine::Preferences& store, int cups) {
    store.SetInt("cons", 1);
    store.SetInt("lvl", 30);
    store.SetInt("sessionCount", 30);
    store.SetInt("coins", 1250);
    store.SetInt("Cups", cups);
    store.Commit();
}

void Screen::Draw() {
    renderer.DrawFrame();
    renderer.Finish();
}

PlayedGame::PlayedGame(int cups, engine::Vec2i screenSize)
    : session({.dataFolder = folder.Path()}, screenSize) {
    engine::OpenLogIn(folder.Path());
    StoreReturningPlayer(session.Platform().Store(), cups);
    // Comes after the store is filled, so that the game starts with the returning player's values.
    session.Launch();
    playtest::Run({.command = "autopilot", .arguments = {"on"}}, session);
    ReturnToLobby();
    // The pointer owns nothing. at() throws if the scene has no FieldManager, so a later call
    // never meets a null one.
    field = engine::SceneRoot().GetInChildren<game::FieldManager>().at(0);
}

void PlayedGame::RunFrame() {
    session.RunFrame();
    // Still empty while the constructor runs its frames, so the launch is never drawn or timed by
    // a hook.
    if (afterFrame)
        afterFrame();
}

void PlayedGame::Press(const std::string& label) {
    AwaitButton(label);
    session.GetHands().TryTap(label);
    // Gives the game a frame to react to the tap before the caller looks at its state.
    RunFrame();
}

void PlayedGame::RunUntil(const std::function<bool()>& condition) {
    // The condition is checked first, so no frame runs if it holds already.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == patienceFrames)
            throw std::runtime_error("the game is stuck on this screen:\n" + playtest::DescribeScreen());
        RunFrame();
    }
}

void PlayedGame::StartBattle() {
    Press("battle");
    RunUntil([this] { return field->MatchIsStarted(); });
    // Taken anew for each battle once the match has started. IsFighting and VehiclesAlive know
    // only the vehicles in this list.
    const auto arrived = engine::SceneRoot().GetInChildren<game::Vehicle>();
    vehicles.assign(arrived.begin(), arrived.end());
}

bool PlayedGame::IsLevelLoaded() const {
    return field->IsLevelLoaded();
}

bool PlayedGame::IsFighting() const {
    const auto isLivePlayer = [](const auto& vehicle) {
        return vehicle && vehicle->isPlayer && !vehicle->IsDead();
    };
    // The player is among those counted, so more than one alive means that an opponent is left.
    // References are tested before use, as a vehicle may be gone from the scene.
    return VehiclesAlive() > 1 && std::ranges::any_of(vehicles, isLivePlayer);
}

int PlayedGame::VehiclesAlive() const {
    return static_cast<int>(
        std::ranges::count_if(vehicles, [](const auto& vehicle) { return vehicle && !vehicle->IsDead(); }));
}

void PlayedGame::ReturnToLobby() {
    AwaitButton("battle");
}

void PlayedGame::AwaitButton(const std::string& label) {
    int frame = 0;
    RunUntil([&] {
        // Looks and taps at frames 0, 30, 60 and so on, which leaves the game time to react to a
        // tap before the next one.
        if (frame++ % framesBetweenTaps != 0)
            return false;
        if (CanBePressed(label))
            return true;
        // any_of stops at the first tap that lands, so at most one way on is taken per round. Its
        // result is not needed, since the next round looks for the button again.
        std::ranges::any_of(waysOn, [this](const char* way) { return session.GetHands().TryTap(way); });
        return false;
    });
}

} // namespace bench

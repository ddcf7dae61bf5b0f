#pragma once

#include "engine/platform/temporary_folder.h"
#include "engine/render/gl_window.h"
#include "engine/render/renderer.h"
#include "playtest/session.h"

namespace game {
class FieldManager;
class Vehicle;
} // namespace game

namespace bench {

/// The cups of a division in each world. From the snow on, its battles have eight vehicles.
inline constexpr int meadowCups = 65;
inline constexpr int canyonCups = 200;
inline constexpr int snowCups = 380;
inline constexpr int jungleCups = 520;
inline constexpr int crystalCups = 850;

/// Makes a store that of a player who has been through the consent dialogs and the tutorials.
void StoreReturningPlayer(engine::Preferences& store, int cups);

/// A hidden window that the game is drawn in.
class Screen {
public:
    explicit Screen(engine::Vec2i size) : window({.size = size, .hidden = true}) {}

    /// Returns when the picture is finished.
    void Draw();
    void Finish() { renderer.Finish(); }
    int DrawCalls() const { return renderer.DrawCalls(); }

private:
    engine::GlWindow window;
    engine::Renderer renderer;
};

/// The real game, with its store and its log on disk, played by the autopilot for a returning player.
class PlayedGame {
public:
    static constexpr engine::Vec2i usualSize{1280, 720};

    /// Launches the game and waits for the lobby.
    explicit PlayedGame(int cups, engine::Vec2i screenSize = usualSize);

    void RunFrame();
    /// Clears away whatever covers the button, and presses it.
    void Press(const std::string& label);
    void RunUntil(const std::function<bool()>& condition);

    /// Returns when all vehicles have arrived and may move.
    void StartBattle();
    bool IsLevelLoaded() const;
    /// Until the player has won or is out.
    bool IsFighting() const;
    int VehiclesAlive() const;
    /// Through the end screens and the ads, which are no part of any measure.
    void ReturnToLobby();

    /// Runs after each frame.
    engine::Action afterFrame;

private:
    void AwaitButton(const std::string& label);

    engine::TemporaryFolder folder;
    playtest::Session session;
    game::FieldManager* field = nullptr;
    std::vector<engine::Ref<game::Vehicle>> vehicles;
};

} // namespace bench

#pragma once

#include "contracts/settings.h"
#include "vehicles/controller.h"

namespace game {

class AlertController;
class FixedJoystick;
class FloatingJoystick;

struct PlayerControls {
    FloatingJoystick& gunJoystick;
    /// For `JoysticMode::OneAxis` and for `JoysticMode::Joystick`.
    FixedJoystick& moveJoystick;
    FixedJoystick& moveJoystick2;
    AlertController& alertController;
    /// Shown while the player aims.
    Node& fireIndicator;
    /// Points at the nearest enemy when that is far away.
    Node& arrow;
};

/// Drives the player's vehicle by two sticks: one moves it along the ground, the other aims while it is held
/// and fires when it is let go. Its node is active during matches only.
class PlayerController : public Controller {
public:
    PlayerController(const ControllerRig& rig, const PlayerControls& controls);

    void Init(Vehicle& vehicle, const VehicleServices& services) override;
    void OnLevelInit(PlayerInfoPtr playerInfo, Vec2 point, Node& water, StatsPtr currentStats) override;
    void OnDie() override;
    void OnRevive(Vec2 point) override;
    void OnReset() override;
    /// Throws: the player is no bot.
    void SetBotsSetups(int difficult, const LeagueBotSetup& setup) override;
    void LateUpdateMove() override;
    void Fire() override;

    void SetJoysticType(JoysticMode mode);

    const PlayerControls controls;

private:
    float GetInput(bool isListening) override;
    void OnLand() override;
    void GunControl() override;

    void SetOrientatiorMultiplyer();
    void OnPointerDown();
    void ShowMarkers(bool val);
    void PointArrow();
    void Aim();
    void SoundCanonTurn(float deltaAngle);

    JoysticMode jMode = JoysticMode::Joystick;
    /// Maps the one-axis stick onto the surface: -1 where the vehicle stood on its head at the press.
    float orientationHelper = 1;
    /// The keys that push the move stick, and the way round the island that they chose.
    Vec2 heldKeys{0, 0};
    float keyedWay = 0;
    float prevAngle = 0;
};

} // namespace game

#pragma once

#include "contracts/common.h"

namespace game {

class AmmoUiContainer;
class FootBallBattleView;
class InGamePanel;

/// The in-battle panel, ready for its `Init`, and the places that it keeps for others. All of them show and
/// hide with the panel.
struct BattleHud {
    InGamePanel& panel;
    /// For the `FootBallBattlePresenter`.
    FootBallBattleView& footballView;
    /// Tell it to `Follow` the player's gun.
    AmmoUiContainer& ammo;
    /// Empty; fills the screen behind the panel's widgets.
    Node& sticks;
    /// Empty; at the bottom centre, over the ammo.
    Node& cardRowSlot;
    /// Empty; at the left edge, under the settings' gear.
    Node& doubleFireSlot;
    /// Empty; fills the screen in front of everything but the revive offer.
    Node& gearSlot;
};

/// Adds two canvases to `parent`: the name plates and the panel.
BattleHud BuildBattleHud(Node& parent);

} // namespace game

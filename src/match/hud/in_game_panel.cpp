/*
 * Joins the small views of a running match to its events. Init gives them their callbacks and
 * colours, subscribes to the frag and vehicle events, and returns the calls through which the
 * match drives the ammo, waiting and revive views. OnLevelinit then clears what the last level
 * left behind and opens the panel. The mode it stores is needed later, when the waiting panel
 * closes.
 */
#include "match/hud/in_game_panel.h"

#include "contracts/canvas_group_helper.h"
#include "contracts/field_callbacks.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "match/hud/alert_panel_ui.h"
#include "match/hud/ammo_ui_container.h"
#include "match/hud/banners.h"
#include "match/hud/battle_log.h"
#include "match/hud/name_panel.h"
#include "match/hud/players_counter.h"
#include "match/hud/revive_panel.h"
#include "match/hud/waiting_panel.h"

namespace game {

InGameUiCallbacks& InGamePanel::Init(GameFieldCallbacks& fieldCallbacks, UiAudioSystem& uiAudioSystem,
                                     BattleStateControllers battleStateControllers) {
    widgets.fragVisualizer.Init(uiAudioSystem);
    Listen(battleStateControllers);
    callbacks = MakeCallbacks();
    widgets.startbattle.Init(fieldCallbacks, colors);
    widgets.goalText.Init(colors);
    widgets.alertPanel.Init(fieldCallbacks.alertCallbacks);
    // The lambda looks up getTeamType at each call instead of copying it now, because the field
    // callbacks may still be empty at this point. The revive lambda below does the same.
    widgets.namePanel.Init([&fieldCallbacks] { return fieldCallbacks.getTeamType(); });
    widgets.battleLog.Init(colors, battleStateControllers.killLogController);
    widgets.revivePanel.Init([&fieldCallbacks](bool accepted) { fieldCallbacks.Revive(accepted); });
    Show(false);
    // The caller gets a reference to the member, so it is valid as long as this panel lives.
    return callbacks;
}

void InGamePanel::OnLevelinit(int lvl, GameMode mode) {
    gameMode = mode;
    widgets.playerCounter.OnLevelInit(mode);
    widgets.battleLog.OnReset();
    widgets.startbattle.Show(false);
    widgets.waitingPanel.Show(false);
    widgets.namePanel.OnLevelInit();
    widgets.fragVisualizer.Show(false);
    widgets.goalText.Show(false);
    widgets.ammoContainer.UpdateAmmoFill(1);
    // Levels count from 0 but are shown from 1: level 0 reads "LEVEL 1".
    widgets.levelText.SetText(lvl < 0 ? "TUTORIAl" : fmt::format("LEVEL {}", lvl + 1));
    widgets.killText.SetText("0");
    Show(true);
    // Input held when the last match ended must not steer the new vehicle.
    for (engine::Joystick* stick : widgets.sticks.GetInChildren<engine::Joystick>(true))
        stick->ResetInput();
}

void InGamePanel::Show(bool val) {
    CanvasGroupHelper::OpenCG(widgets.cg, val);
    widgets.namePanel.Show(val);
    // An offer that was still open must not run out, and answer, after its match.
    if (!val)
        widgets.revivePanel.OnReset();
}

void InGamePanel::Listen(BattleStateControllers controllers) {
    controllers.fragsController.OnFrag.Subscribe(
        *this, [this](KillType type, const UIPlayerInfoPtr& victim, int kills) {
            widgets.fragVisualizer.OnFrag(type, *victim);
            // The event carries the total so far, so the text is replaced and nothing is added up
            // here.
            widgets.killText.SetText(std::to_string(kills));
        });
    controllers.vehicleStateUiHandler.updatePlayerInfo.Subscribe(
        *this, [this](const UIPlayerInfoPtr& info, PlayerChangeState state) {
            widgets.namePanel.OnPlayerChange(info, state);
            widgets.playerCounter.OnPlayerChange(*info, state);
        });
}

// The lambdas capture this panel, so the callbacks must not be used after it is destroyed.
InGameUiCallbacks InGamePanel::MakeCallbacks() {
    return {
        .showRevive = [this] { widgets.revivePanel.Show(); },
        .onRevive = [this](bool val) { widgets.revivePanel.OnRevive(val); },
        .updatePlayerAmmo = [this](int segments) { widgets.ammoContainer.UpdateAmmoCount(segments); },
        .updatePlayerCharge = [this](float charge) { widgets.ammoContainer.UpdateAmmoFill(charge); },
        .onPlayerLoaded = [this](int cur, int max) { widgets.waitingPanel.SetPlayer(cur, max); },
        .OnStartPlayerLoad = [this](bool val) { ShowWaitingPanel(val); },
        .StopReviveTimer = [this] { widgets.revivePanel.StopTimer(); },
    };
}

// False means loading is over, and the start text takes the panel's place. Its team display
// depends on the mode, so OnLevelinit has to run before this.
void InGamePanel::ShowWaitingPanel(bool val) {
    widgets.waitingPanel.Show(val);
    if (val)
        return;
    widgets.startbattle.SetTeam(gameMode);
    widgets.startbattle.Show(true);
}

} // namespace game

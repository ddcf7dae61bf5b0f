#pragma once

#include "contracts/screens.h"
#include "match/hud/widgets.h"
#include "match/services/battle_state_controllers.h"

namespace game {

class AlertPanelUi;
class AmmoUiContainer;
class BattleLog;
class FragVisualizer;
class GoalText;
class NamePanel;
class PlayersCounter;
class RevivePanel;
class StartBattleText;
class UiAudioSystem;
class WaitingPanel;
struct GameFieldCallbacks;

/// The screen of a running match. It connects its many small views to the match, and readies them for each
/// level.
class InGamePanel : public engine::Component, public IUiPanel {
public:
    struct Widgets {
        engine::CanvasGroup& cg;
        /// The on-screen sticks are below this node.
        Node& sticks;
        engine::Text& levelText;
        engine::Text& killText;
        PlayersCounter& playerCounter;
        NamePanel& namePanel;
        AmmoUiContainer& ammoContainer;
        BattleLog& battleLog;
        AlertPanelUi& alertPanel;
        FragVisualizer& fragVisualizer;
        GoalText& goalText;
        StartBattleText& startbattle;
        WaitingPanel& waitingPanel;
        RevivePanel& revivePanel;
    };

    InGamePanel(const Widgets& widgets, const SideColors& colors) : widgets(widgets), colors(colors) {}

    /// `fieldCallbacks` is kept, and may be filled in later.
    InGameUiCallbacks& Init(GameFieldCallbacks& fieldCallbacks, UiAudioSystem& uiAudioSystem,
                            BattleStateControllers battleStateControllers);
    /// A level below 0 is the tutorial.
    void OnLevelinit(int lvl, GameMode mode);
    void Show(bool val) override;

private:
    void Listen(BattleStateControllers controllers);
    InGameUiCallbacks MakeCallbacks();
    void ShowWaitingPanel(bool val);

    Widgets widgets;
    SideColors colors;
    InGameUiCallbacks callbacks;
    GameMode gameMode = GameMode::SOLO;
};

} // namespace game

#pragma once

#include "match/hud/banners.h"

// What comes and goes over the middle of a battle. Each adds one child to the in-battle panel.
namespace game {

class AlertPanelUi;
class RevivePanel;
class WaitingPanel;

AlertPanelUi& BuildDangerWarning(Node& panel);
FragVisualizer& BuildFragBanner(Node& panel, const BannerTiming& timing);
GoalText& BuildGoalBanner(Node& panel, const BannerTiming& timing);
StartBattleText& BuildStartBanner(Node& panel, const BannerTiming& timing);
WaitingPanel& BuildWaitingPanel(Node& panel);
RevivePanel& BuildRevivePanel(Node& panel, float countDownTime);

} // namespace game

/*
 * Shows or hides the loading panel and writes its progress, such as "(3/8)" for three of eight.
 */
#include "match/hud/waiting_panel.h"

#include "contracts/canvas_group_helper.h"
#include "engine/ui/text.h"

namespace game {

void WaitingPanel::Show(bool val) {
    CanvasGroupHelper::OpenCG(cgGroup, val);
    Log::Info("SHOW PANEL {}", val);
}

void WaitingPanel::SetPlayer(int cur, int max) {
    playersCount.SetText(fmt::format("({}/{})", cur, max));
}

} // namespace game

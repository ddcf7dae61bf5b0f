/*
 * Builds the skill buttons and connects the prebattle panel to its controller. The panel opens and
 * closes on the controller's events, and the container owns the buttons, so their subscribers live
 * as long as it does.
 */
#include "vehicles/skills/legacy/ui_skill_container.h"

#include "contracts/canvas_group_helper.h"
#include "engine/ui/button.h"
#include "vehicles/skills/prebattle_skill_controller.h"

namespace game {

using CanvasGroupHelper::OpenCG;

void UiInGameSkillPanel::ShowPanel(bool val) {
    OpenCG(cg, val);
}

void PrebattleUiPanel::Init(IPrebattleSkillController& controller, IGameModeStarter& starter) {
    prebattleSkillController = &controller;
    BattleButton.onClick.Subscribe(*this, [&starter] { starter.ProceedGame(); });
    CloseButton.onClick.Subscribe(*this, &PrebattleUiPanel::ClosePrebattle);
    controller.OnSuggestPreBatlle.Subscribe(*this, &PrebattleUiPanel::OpenPanel);
    controller.OnClosePrebattle.Subscribe(*this, &PrebattleUiPanel::ClosePanel);
    // Hidden from the start, until the controller suggests it.
    ClosePanel();
}

void PrebattleUiPanel::OpenPanel() {
    OpenCG(cg, true);
}

void PrebattleUiPanel::ClosePanel() {
    OpenCG(cg, false);
}

// Tells the controller instead of hiding the panel directly. The panel goes when OnClosePrebattle
// is raised, so both follow one path.
void PrebattleUiPanel::ClosePrebattle() {
    prebattleSkillController->ClosePrebattle();
}

void UiSkillContainer::Init(const Services& services) {
    for (const SkillBattleButtonMono& view : widgets.battleButtons)
        buttons.push_back(std::make_unique<SkillBattleButton>(view, services.playerSkillBattleController));

    widgets.prebattleUiPanel.Init(services.prebattleSkillController, services.gameModeStarter);

    // One index links an item to its buy and prebattle widgets, so the three arrays must share one
    // order. The items are dereferenced and must not be null.
    for (size_t i = 0; i < services.items.size(); ++i) {
        IPlayerSkill& item = *services.items[i];
        buttons.push_back(std::make_unique<BuySkillButton>(item, widgets.buyButtons[i], services.skillManager,
                                                           services.currencyManager));
        buttons.push_back(std::make_unique<PrebattleSkillButton>(
            item, widgets.prebattleButtons[i], services.skillManager, services.currencyManager,
            services.prebattleSkillController));
    }
}

} // namespace game

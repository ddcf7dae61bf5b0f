/*
 * Keeps skill buttons in step with stock, gold and battle state. Clicks go out to a manager or
 * controller, and the buttons redraw when events come back, not on the click itself. Both purchase
 * buttons share one handler, OnCapacitychanged, but subscribe it to different counts: the stock
 * for one, the charges loaded for battle for the other. The virtual SetCapacity and CheckCg let
 * the second add its loaded state to the shared drawing.
 */
#include "vehicles/skills/legacy/skill_buttons.h"

#include "contracts/canvas_group_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "vehicles/skills/player_skill_controller.h"
#include "vehicles/skills/prebattle_skill_controller.h"
#include "vehicles/skills/skill_battle_controller.h"

namespace game {
namespace {

using CanvasGroupHelper::OpenCG;

constexpr Color exhaustedColor = Color::Hex(0xff0000);

void ShowCapacity(const SkillButtonMono& view, int val) {
    view.skillcapacity.SetText(fmt::format("X{}", val));
}

} // namespace

SkillPurchaseButton::SkillPurchaseButton(IPlayerSkill& playerSkill, const BuySkillButtonMono& view,
                                         IPlayerSkillManager& skillManager, ICurrencyManager& currencyManager)
    : playerSkill(playerSkill), view(view), currencyManager(currencyManager) {
    view.price.SetText(std::to_string(playerSkill.price()));
    // The handler refers to the skill and the manager without owning them, so both have to exist
    // for as long as clicks can arrive.
    view.button.onClick.Subscribe(*this, [&] { skillManager.PurchaseItem(playerSkill); });
    currencyManager.OnCurrencyChange.Subscribe(*this, &SkillPurchaseButton::OnCurrencyChanged);
}

void SkillPurchaseButton::OnCurrencyChanged(CurrencyType type, int) {
    // Only gold decides which face is affordable. CheckCg is virtual, so a loaded prebattle button
    // stays off sale when the gold changes.
    if (type == CurrencyType::Gold)
        CheckCg();
}

void SkillPurchaseButton::OnCapacitychanged(SkillType type, int val) {
    Log::Info("CAPACITY CHANGED BUY SKILL + {} {}", NameOf(type), val);
    // The event reports changes of every skill type, so each button has to pick out its own.
    if (type == playerSkill.skillType())
        SetCapacity(val);
}

void SkillPurchaseButton::SetCapacity(int val) {
    ShowCapacity(view, val);
}

// Gold that covers the price opens the price face and closes the free one; too little does the
// reverse. With isForSale false both close, whatever the gold.
void SkillPurchaseButton::ShowCost(bool isForSale) {
    const bool isAffordable = currencyManager.IsEnought(CurrencyType::Gold, playerSkill.price());
    OpenCG(view.priceCg, isForSale && isAffordable);
    OpenCG(view.freeCg, isForSale && !isAffordable);
}

BuySkillButton::BuySkillButton(IPlayerSkill& playerSkill, const BuySkillButtonMono& view,
                               IPlayerSkillManager& skillManager, ICurrencyManager& currencyManager)
    : SkillPurchaseButton(playerSkill, view, skillManager, currencyManager) {
    skillManager.onCapacityChange.Subscribe(*this, &BuySkillButton::OnCapacitychanged);
}

PrebattleSkillButton::PrebattleSkillButton(IPlayerSkill& playerSkill, const PreBattleSkillButtonMono& view,
                                           IPlayerSkillManager& skillManager,
                                           ICurrencyManager& currencyManager,
                                           IPrebattleSkillController& prebattleSkillController)
    : SkillPurchaseButton(playerSkill, view, skillManager, currencyManager), readyCg(view.Ready) {
    prebattleSkillController.OnCapacityChange.Subscribe(*this, &PrebattleSkillButton::OnCapacitychanged);
}

void PrebattleSkillButton::SetCapacity(int val) {
    Log::Info("CAPACITY CHANGED BUY PRE + {} {}", NameOf(playerSkill.skillType()), val);
    // Stored before CheckCg, which reads it. CheckCg also runs on gold changes, when no count is
    // passed in, so the last one has to be remembered.
    capacity = val;
    CheckCg();
    SkillPurchaseButton::SetCapacity(val);
}

void PrebattleSkillButton::CheckCg() {
    // A count of 1 disables the button, opens the ready mark and closes both cost faces. A count
    // of 0 enables it again and lets the gold choose the face.
    const bool isLoaded = capacity == 1;
    view.button.SetEnabled(!isLoaded);
    OpenCG(readyCg, isLoaded);
    ShowCost(!isLoaded);
}

SkillBattleButton::SkillBattleButton(const SkillBattleButtonMono& view,
                                     IPlayerSkillBattleController& skillBattleController)
    : view(view) {
    // The type is copied into the handler, which therefore does not depend on the view passed in.
    // The controller is held by reference and has to outlive the subscription.
    view.button.onClick.Subscribe(*this, [&skillBattleController, type = view.skillType] {
        skillBattleController.ActivateSkill(type);
    });
    skillBattleController.onSkillSelected.Subscribe(*this, &SkillBattleButton::SkillSelected);
    skillBattleController.onSkillCapacityChanged.Subscribe(*this, &SkillBattleButton::OnCapasityChanged);
    // Starts deselected, and stays so until onSkillSelected names this type.
    OnSelect(false);
}

void SkillBattleButton::OnSelect(bool val) {
    OpenCG(view.selector, val);
}

void SkillBattleButton::ShowSkillButton(SkillType type, bool val) {
    if (type == view.skillType)
        OpenCG(view.mainCg, val);
}

void SkillBattleButton::SkillSelected(SkillType type, bool val) {
    if (type != view.skillType)
        return;
    Log::Info("ON SELECT UI {} {}", val ? "True" : "False", NameOf(type));
    OnSelect(val);
}

void SkillBattleButton::OnCapasityChanged(SkillType type, int val) {
    if (type != view.skillType)
        return;
    // At 0 the group and the button both stop reacting and the count turns red. From 1 up they
    // react and it is white.
    view.mainCg.interactable = val > 0;
    view.button.interactable = val > 0;
    view.skillcapacity.color = val > 0 ? engine::colors::white : exhaustedColor;
    ShowCapacity(view, val);
}

} // namespace game

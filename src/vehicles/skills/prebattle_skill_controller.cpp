/*
 * Fills the battle controller's charges from the player's stock. An update walks the whole
 * collection, and a skill without stock gets 0 charges and sets the flag on which
 * `SuggestPrebatle` raises its event.
 */
#include "vehicles/skills/prebattle_skill_controller.h"

#include "vehicles/skills/skill_battle_controller.h"

namespace game {

bool PrebattleSkillController::SuggestPrebatle() {
    UpdateBattleInventory();
    if (suggestPrebattle)
        OnSuggestPreBatlle.Raise();
    return suggestPrebattle;
}

void PrebattleSkillController::UpdateBattleInventory() {
    suggestPrebattle = false;
    for (const auto& [type, item] : skillCollection)
        if (!AutoFillBattleAmmmo(*item)) {
            SetBattleCount(type, 0);
            suggestPrebattle = true;
        }
}

bool PrebattleSkillController::AutoFillBattleAmmmo(const IPlayerSkill& item) {
    Log::Info("PREBATTLE{} skillItem.info.skill.skillType", item.info().capacity);
    if (item.info().capacity <= 0)
        return false;
    // A count above 0 is left alone, so repeated updates neither pile up charges nor announce them
    // again.
    if (battleController.GetCapacity(item.skillType()) <= 0)
        SetBattleCount(item.skillType(), 1);
    return true;
}

void PrebattleSkillController::SetBattleCount(SkillType type, int count) {
    battleController.SetSkillCount(type, count);
    OnCapacityChange.Raise(type, count);
}

} // namespace game

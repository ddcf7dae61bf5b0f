/*
 * Runs a vehicle's skills in battle around one active skill, with a default to fall back on. A use
 * arrives through the skill's `OnInvoke` event, costs the active skill one charge and brings the
 * default back. The player's subclass overrides the same steps and raises its own events around
 * them.
 */
#include "vehicles/skills/skill_battle_controller.h"

#include <algorithm>

namespace game {

SkillBattleController::SkillBattleController(const std::vector<SkillInfo>& skills,
                                             std::vector<IOnReset*> resetableSkills, ISkill& defaultSkill)
    : defaultSkill(defaultSkill), resetableSkills(std::move(resetableSkills)) {
    for (const SkillInfo& info : skills) {
        // The pointer is to a virtual method, so for the player the event runs the override.
        info.skill->OnInvoke.Subscribe(*this, &SkillBattleController::OnSkillInvoked);
        Skills[info.skill->skillType()] = info;
    }
    defaultSkill.Activate(true);
}

void SkillBattleController::ActivateSkill(SkillType skillType) {
    if (!Skills.contains(skillType))
        return;
    const SkillInfo& info = Skills.at(skillType);
    if (info.skill == activeSkill) {
        ActivateDefaultSkill();
        return;
    }
    if (HasSpecialSkillActive())
        UnselectSkill(activeSkill->skillType());
    if (info.capacity > 0)
        SelectSkill(*info.skill);
}

bool SkillBattleController::CanActivate(SkillType type) const {
    return Skills.contains(type) && Skills.at(type).capacity > 0;
}

bool SkillBattleController::HaveAllSkillsForBattle() const {
    for (const auto& [type, info] : Skills)
        if (info.capacity == 0) {
            Log::Info("TYPE {} 0", NameOf(type));
            return false;
        }
    return true;
}

void SkillBattleController::OnReset() {
    ActivateDefaultSkill();
    for (IOnReset* skill : resetableSkills)
        skill->OnReset();
}

void SkillBattleController::ActivateDefaultSkill() {
    if (activeSkill == &defaultSkill)
        return;
    if (activeSkill) {
        Log::Info("UNSELECT + {}", NameOf(activeSkill->skillType()));
        UnselectSkill(activeSkill->skillType());
    }
    activeSkill = &defaultSkill;
    defaultSkill.Activate(true);
}

void SkillBattleController::OnSkillInvoked() {
    // A use reported while the default skill is active, or before the first reset, costs nothing.
    if (!HasSpecialSkillActive())
        return;
    Log::Info("ON INVOKED ");
    int& capacity = Skills.at(activeSkill->skillType()).capacity;
    capacity = std::max(0, capacity - 1);
    ActivateDefaultSkill();
}

void SkillBattleController::UnselectSkill(SkillType type) {
    if (Skills.contains(type))
        Skills.at(type).skill->Activate(false);
}

void SkillBattleController::SelectSkill(ISkill& skill) {
    // Set before `Activate`, because the shield reports its use from within that call, and
    // `OnSkillInvoked` must then find it as the active skill.
    activeSkill = &skill;
    skill.Activate(true);
}

void PlayerSkillBattleController::SetSkillCount(SkillType type, int val) {
    SkillBattleController::SetSkillCount(type, val);
    onSkillCapacityChanged.Raise(type, val);
}

void PlayerSkillBattleController::OnSkillInvoked() {
    if (!HasSpecialSkillActive())
        return;
    // Read before the base call, which goes back to the default skill and so changes
    // `activeSkill`.
    const SkillType type = activeSkill->skillType();
    SkillBattleController::OnSkillInvoked();
    onSkillInvoked.Raise(type);
    onSkillCapacityChanged.Raise(type, GetCapacity(type));
}

void PlayerSkillBattleController::UnselectSkill(SkillType type) {
    SkillBattleController::UnselectSkill(type);
    onSkillSelected.Raise(type, false);
}

void PlayerSkillBattleController::SelectSkill(ISkill& skill) {
    // Raised before the base call, because a shield is used and unselected within it. The other
    // way round, listeners would hear `false` first and `true` last.
    onSkillSelected.Raise(skill.skillType(), true);
    SkillBattleController::SelectSkill(skill);
}

} // namespace game

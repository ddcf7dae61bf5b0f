/*
 * Picks skills for a bot by chance and by what the battle controller can activate, then passes the
 * request to the skill manager.
 */
#include "vehicles/skills/bot_ai_skill.h"

#include "vehicles/skills/skill_battle_controller.h"

namespace game {
namespace {

/// True six times in ten.
bool RollSixInTen() {
    return Random().Int(0, 10) < 6;
}

} // namespace

void BotAiSkill::ActivateFireSkill() {
    skillManager.RequiestUseSkill(battleSkillController, SelectSkillType());
}

void BotAiSkill::ActivateShieldSkill() {
    // Asks in four calls out of ten, so three calls in a row ask at least once with a chance of 1
    // - 0.6^3, about 78%.
    if (!RollSixInTen())
        skillManager.RequiestUseSkill(battleSkillController, SkillType::Shield);
}

SkillType BotAiSkill::SelectSkillType() const {
    using enum SkillType;
    // The triple rocket is the fallback even when it cannot be activated either.
    if (!battleSkillController.CanActivate(BigRocket))
        return TripleRocket;
    return battleSkillController.CanActivate(TripleRocket) && RollSixInTen() ? TripleRocket : BigRocket;
}

} // namespace game

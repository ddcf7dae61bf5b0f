/*
 * Keeps one allowance for each skill, shared by the bots of a battle. OnBattleStart fills it from
 * the league's setup, a routine runs the delays down frame by frame, and a request that passes the
 * checks spends one use and draws a new delay.
 */
#include "match/bots/battle_bot_skill_manager.h"

#include "garage/leagues/league_manager.h"
#include "vehicles/skills/skill_battle_controller.h"

namespace game {

BattleBotSkillManager::BattleBotSkillManager(const LeagueManager& leagueManager)
    : leagueManager(leagueManager) {
    engine::StartRoutine(*this, CountDown());
}

Task<> BattleBotSkillManager::CountDown() {
    for (;;) {
        co_await engine::NextFrame();
        for (auto& [type, allowance] : allowsPerBattle)
            if (allowance.delayToUse > 0)
                allowance.delayToUse -= Time::Delta();
    }
}

void BattleBotSkillManager::OnBattleStart() {
    const BotSkillSetup& setup = leagueManager.GetBotSKillSetup();
    Allow(SkillType::BigRocket, setup.BigRocketSetup);
    Allow(SkillType::Shield, setup.ShieldSetup);
    Allow(SkillType::TripleRocket, setup.TrippleRocketSetup);
}

void BattleBotSkillManager::Allow(SkillType type, const SkillBattleInfoBase& setup) {
    // Replaces the whole entry, so unused uses and a running delay do not carry over from the last
    // battle.
    SkillBattleInfo& allowance = allowsPerBattle[type] = {setup};
    allowance.SetupRandomDelay();
}

void BattleBotSkillManager::RequiestUseSkill(ISkillBattleController& skillController, SkillType skillType) {
    // Asked first, so that a refused request costs neither a use nor a new delay.
    if (!skillController.CanActivate(skillType))
        return;
    SkillBattleInfo& allowance = allowsPerBattle[skillType];
    if (allowance.allowUsers <= 0 || allowance.delayToUse > 0)
        return;
    Log::Info("SKILL BOT ACTIVATED {}", NameOf(skillType));
    --allowance.allowUsers;
    allowance.SetupRandomDelay();
    skillController.ActivateSkill(skillType);
}

} // namespace game

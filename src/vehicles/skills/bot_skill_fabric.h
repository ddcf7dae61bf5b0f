#pragma once

#include "vehicles/skills/bot_ai_skill.h"
#include "vehicles/skills/shield_mono.h"
#include "vehicles/skills/skill_battle_controller.h"
#include "vehicles/weapons/projectile_loader.h"

namespace game {

/// One bot's loader, skills and skill chooser. It has to live as long as the bot.
struct BotSkillFabric {
    BotSkillFabric(IFireManager& fireManager, IBotSkillManager& skillManager, ShieldMono& shield,
                   bool tutorialbot);

    ProjectileLoader loader;
    RocketSkill defaultSkill;
    ShieldSkill shieldSkill;
    InvulnerabilityController invulController;
    SkillBattleController skillBattleController;
    std::unique_ptr<IBotAiSkill> botAiSkill;
};

} // namespace game

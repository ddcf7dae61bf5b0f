/*
 * Wires up one bot's skills over a shared set of members, with an empty skill list, and picks the
 * chooser by whether the bot belongs to the tutorial.
 */
#include "vehicles/skills/bot_skill_fabric.h"

namespace game {

BotSkillFabric::BotSkillFabric(IFireManager& fireManager, IBotSkillManager& skillManager, ShieldMono& shield,
                               bool tutorialbot)
    : loader(fireManager,
             {ProjectileType::BigRocket, ProjectileType::SimpleRocket, ProjectileType::TripleRocket}),
      defaultSkill(loader), shieldSkill(shield), skillBattleController({}, {&shieldSkill}, defaultSkill) {
    // Done in the body because invulController is constructed after shieldSkill.
    shield.Init(invulController);
    if (tutorialbot)
        botAiSkill = std::make_unique<TutorialBotAiSkill>();
    else
        botAiSkill = std::make_unique<BotAiSkill>(skillManager, skillBattleController);
}

} // namespace game

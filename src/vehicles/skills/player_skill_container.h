#pragma once

#include "vehicles/skills/player_skill_controller.h"
#include "vehicles/skills/prebattle_skill_controller.h"
#include "vehicles/skills/shield_mono.h"
#include "vehicles/skills/skill_battle_controller.h"
#include "vehicles/weapons/projectile_loader.h"

namespace game {

/// Builds and owns the player's launchers, loader, skills and their controllers. No skill is registered or on
/// sale, so the player has the default skill alone, and the card deck is what changes the loaded type.
class PlayerSkillContainer : public engine::Component {
public:
    explicit PlayerSkillContainer(ShieldMono& shieldMono) : shieldMono(shieldMono) {}

    void Init(IFireManager& fireManager, MediationCallbacks& mediationCallbacks,
              ICurrencyManager& currencyManager, IAnalytic& analytic);

    InvulnerabilityController invulController;
    SkillCollection skillCollection;

    /// From `Init` on.
    std::unique_ptr<IProjectileLoader> loader;
    std::vector<IProjectileLauncher*> launchersList;
    std::unique_ptr<IPlayerSkillBattleController> skillBattleController;
    std::unique_ptr<IPrebattleSkillController> prebattleSkillController;
    std::unique_ptr<IPlayerSkillManager> SkillManager;

private:
    ShieldMono& shieldMono;
    std::unique_ptr<ISkill> defaultSkill;
    std::unique_ptr<ISkill> bigRocketSkill;
    std::unique_ptr<ISkill> trippleRocketSkill;
    std::unique_ptr<ShieldSkill> shieldSkill;
    std::unique_ptr<ISkillPurchaser> purchaser;
};

} // namespace game

/*
 * Builds the player's skill objects from the bottom up: loader, skills, battle controller, then
 * purchasing and stock. Each step dereferences pointers set by earlier ones, so the order matters.
 */
#include "vehicles/skills/player_skill_container.h"

namespace game {

void PlayerSkillContainer::Init(IFireManager& fireManager, MediationCallbacks& mediationCallbacks,
                                ICurrencyManager& currencyManager, IAnalytic& analytic) {
    shieldMono.Init(invulController);

    using enum ProjectileType;
    auto playerLoader =
        std::make_unique<ProjectileLoader>(fireManager, std::vector{SimpleRocket, BounceRocket, BigRocket,
                                                                    TripleRocket, FragRocket, ChaosRocket});
    // The launchers are taken while playerLoader still owns the loader. The move on the next line
    // leaves it null, and the member is held through the IProjectileLoader interface.
    launchersList = playerLoader->Launchers();
    loader = std::move(playerLoader);

    defaultSkill = std::make_unique<RocketSkill>(*loader);
    bigRocketSkill = std::make_unique<BigRocketSkill>(*loader);
    trippleRocketSkill = std::make_unique<TrippleRockterSkill>(*loader);
    shieldSkill = std::make_unique<ShieldSkill>(shieldMono);
    // The skill list is empty. The shield is passed as a plain pointer for resets, while
    // shieldSkill keeps the ownership.
    skillBattleController = std::make_unique<PlayerSkillBattleController>(
        std::vector<SkillInfo>{}, std::vector<IOnReset*>{shieldSkill.get()}, *defaultSkill);

    purchaser = std::make_unique<PlayerSkillPurchaser>(mediationCallbacks, currencyManager);
    prebattleSkillController =
        std::make_unique<PrebattleSkillController>(*skillBattleController, skillCollection);
    SkillManager = std::make_unique<PlayerSkillController>(
        *skillBattleController, *purchaser, skillCollection, *prebattleSkillController, analytic);
}

} // namespace game

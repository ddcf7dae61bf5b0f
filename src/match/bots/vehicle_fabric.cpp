/*
 * Builds the bundles of services through which vehicles reach the rest of the game. CommonServices
 * fills the part that the player and the bots share; CreatePlayer adds the player's extras, and
 * CreateBot gives each bot a skill kit of its own. A bot is made in a fixed order: vehicle, kit,
 * services, controller.
 */
#include "match/bots/vehicle_fabric.h"

#include "contracts/screens.h"
#include "garage/shop/skin_manager.h"
#include "vehicles/skills/bot_skill_fabric.h"
#include "vehicles/skills/player_skill_container.h"

namespace game {

Vehicle& VehicleFabric::CreatePlayer() {
    PlayerSkillContainer& skills = services.playerSkillContainer;
    VehicleServices given =
        CommonServices(skills.invulController, *skills.loader, *skills.skillBattleController);
    // These four are set for the player alone; in a bot's services they keep their defaults.
    given.uiCallbacks = &uiCallbacks->inGameCallbacks;
    given.boostStatManager = boostStatManager;
    given.missileManager = &services.missileManager;
    given.buffController = &buffController;

    services.player.Init(given);
    services.player.OnReset();
    return services.player;
}

Vehicle& VehicleFabric::CreateBot(GameMode mode) {
    const Node& player = services.player.GetNode();
    BotVehicle& bot = services.botPrefab(*player.Parent());
    // Vehicles are drawn in the tree's order, and the player's must never be hidden behind a bot.
    bot.GetNode().SetSiblingIndex(player.SiblingIndex());
    // The kit is built from the bot's shieldMono, so the bot must exist first; Init below in turn
    // needs the kit's controllers.
    bot.skillKit = std::make_unique<BotSkillFabric>(services.fireManager, services.botSkillManager,
                                                    bot.shieldMono, /*tutorialbot=*/false);
    BotSkillFabric& kit = *bot.skillKit;
    bot.Init(CommonServices(kit.invulController, kit.loader, kit.skillBattleController));
    bot.InitBotController(mode, *kit.botAiSkill, services.targetGetter);
    return bot;
}

VehicleServices VehicleFabric::CommonServices(InvulnerabilityController& invulController,
                                              IProjectileLoader& loader,
                                              ISkillBattleController& skillController) const {
    SkinManager& skins = services.skinManager;
    // The two bound functions keep a pointer to the skin manager, which must therefore outlive the
    // vehicles that hold them.
    return {.globalStats = services.globalStats,
            .callbacks = services.playerCallbacks,
            .getRandomPart = std::bind_front(&SkinManager::GetRandomShopItem, &skins),
            .upgradePart = std::bind_front(&SkinManager::UpgradeCarPart, &skins),
            .invulController = invulController,
            .loader = loader,
            .skillBattleController = skillController,
            .upgradeTreeStatManager = services.upgradeTreeStatManager};
}

} // namespace game

/*
 * Equips a bot with one of its two controllers and destroys the other, in two steps: Init stores
 * the services, and InitBotController, which must follow it, hands them to the controller that
 * stays.
 */
#include "match/bots/bot_vehicle.h"

#include "match/football/football_bot_controller.h"
#include "vehicles/skills/bot_skill_fabric.h"

namespace game {

BotVehicle::BotVehicle(const VehicleRig& rig, BotController& botController,
                       FootBallBotController& footBallBotController)
    : Vehicle(rig), botController(&botController), footBallBotController(&footBallBotController) {}

BotVehicle::~BotVehicle() = default;

void BotVehicle::Init(const VehicleServices& services) {
    Vehicle::Init(services);
    controllerServices.emplace(services);
}

void BotVehicle::InitBotController(GameMode mode, IBotAiSkill& botAiSkill,
                                   const ITargetGetter& targetGetter) {
    BotController* kept = botController.Get();
    BotController* spare = footBallBotController.Get();
    if (mode == GameMode::FOOTBALL) {
        footBallBotController->targetGetter = &targetGetter;
        // After the swap kept is the football controller and spare the fighting one; in other
        // modes they stay as declared.
        std::swap(kept, spare);
    }
    spare->Destroy();
    controller = kept;
    kept->Init(*this, *controllerServices);
    kept->BotInit(botAiSkill);
}

} // namespace game

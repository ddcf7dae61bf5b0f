#pragma once

#include "vehicles/vehicle.h"

#include <optional>

namespace game {

class BotController;
class FootBallBotController;
class IBotAiSkill;
class ITargetGetter;
struct BotSkillFabric;

/// A bot. It is built with a controller for fighting and one for football, and keeps the one that its match
/// calls for.
class BotVehicle : public Vehicle {
public:
    BotVehicle(const VehicleRig& rig, BotController& botController,
               FootBallBotController& footBallBotController);
    ~BotVehicle() override;

    /// Leaves the controller to `InitBotController`.
    void Init(const VehicleServices& services) override;
    void InitBotController(GameMode mode, IBotAiSkill& botAiSkill, const ITargetGetter& targetGetter);

    /// Kept here because it has to live as long as the bot.
    std::unique_ptr<BotSkillFabric> skillKit;

private:
    Ref<BotController> botController;
    Ref<FootBallBotController> footBallBotController;
    std::optional<VehicleServices> controllerServices;
};

using BotTemplate = std::function<BotVehicle&(Node& parent)>;

} // namespace game

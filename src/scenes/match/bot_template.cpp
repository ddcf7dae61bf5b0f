/*
 * Turns the bot values of a data file into a function that builds bots. The reading is done once,
 * when the template is made; the returned function carries the two finished sets with it and reads
 * no file. Each call builds a vehicle tree for a non-player, puts a fighting and a football
 * controller on its node and hands both to the vehicle.
 */
#include "scenes/match/bot_template.h"

#include "engine/core/data.h"
#include "match/football/football_bot_controller.h"
#include "scenes/vehicles/vehicle_tree.h"

namespace game {
namespace {

using engine::Data;

// A range of 2 to 5 puts 2 into `low` and 5 into `high`, so callers pass the field for the lower
// end first.
void ReadRange(const Data& data, float& low, float& high) {
    const Vec2 range = data.Range();
    low = range.x;
    high = range.y;
}

BotSetups ReadBotSetups(const Data& data) {
    BotSetups setup{.attacksameGroundDistance = data["sameGroundDistance"].Float(),
                    .rotateSpeedCanon = data["gunTurnSpeed"].Float(),
                    .heightPointDistance = data["islandTopDistance"].Float(),
                    .refreshAimCheckTime = data["playerAimCheckTime"].Float()};
    ReadRange(data["detectDistance"], setup.detectDistanceMin, setup.detectDistanceMax);
    ReadRange(data["attackDistance"], setup.minAttackDistance, setup.maxAttackDistance);
    ReadRange(data["waterAttention"], setup.minWaterAttention, setup.maxWaterAttention);
    ReadRange(data["firstShotTime"], setup.minIgnoreFireTime, setup.maxIgnoreFireTime);
    ReadRange(data["directionTime"], setup.minUpdatetime, setup.maxUpdateTime);
    ReadRange(data["islandChangeTime"], setup.minTimeCahngeIsland, setup.maxTimeChangeIsland);
    ReadRange(data["aimErrorTime"], setup.randomTimeToChangeOffsetMin, setup.randomTimeToChangeOffsetMax);
    setup.dotGroundLimiterMin = data["steepestShot"].Float();
    setup.dotGroundLimiterMax = data["steepestShotAtOwnGround"].Float();
    return setup;
}

} // namespace

BotTemplate MakeBotTemplate() {
    const Data data = Data::Load("data/bots.json");
    // Captured by value, because `data` is gone by the time a bot is built. The jump distance
    // travels beside the football set and goes to the football controller alone.
    return [fighter = ReadBotSetups(data["fighter"]), footballer = ReadBotSetups(data["footballer"]),
            ballJumpDistance = data["footballer"]["ballJumpDistance"].Float()](Node& parent) -> BotVehicle& {
        const VehicleTree tree = BuildVehicleTree(parent, /*isPlayer=*/false);
        auto& fighting = tree.node.Add<BotController>(tree.controller, fighter);
        auto& playing = tree.node.Add<FootBallBotController>(tree.controller, footballer, ballJumpDistance);
        // Added last, as it is given both controllers and they must exist by then.
        return tree.node.Add<BotVehicle>(tree.vehicle, fighting, playing);
    };
}

} // namespace game

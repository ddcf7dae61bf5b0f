/*
 * Reads the match data file and assembles the director and the four rule sets as components of a
 * single node. Small readers turn each section of the file into plain settings, which the
 * components receive as they are added. Balls and bots are not built at this point: the football
 * mode and the result get functions that make them on demand.
 */
#include "scenes/match/match_objects.h"

#include "engine/core/data.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/match/bot_template.h"
#include "scenes/tuning.h"

namespace game {
namespace {

using engine::Data;

/// Of the ball in its picture, in world units.
constexpr float drawnBallRadius = 1.5f;

// The mode comes from the caller and not from the file, so each section holds only numbers.
GameModeSettings ReadSettings(const Data& data, GameMode mode) {
    return {.gameMode = mode,
            .coinsPerKill = data["coinsPerKill"].Int(),
            .cupsPerKill = data["cupsPerKill"].Int(),
            .zoneBotLimiter = data["zoneBotLimiter"].Int()};
}

// Serves the solo and the tutorial section alike, so an entry that is read here has to stand in
// both.
SoloRewards ReadSoloRewards(const Data& data) {
    return {.coinsPerPlace = data["coinsPerPlace"].Int(),
            .firstCupReward = data["firstPlaceCups"].Int(),
            .secondCupsReward = data["secondPlaceCups"].Int(),
            .thirdCupsReward = data["thirdPlaceCups"].Int(),
            .cupsLoseIteration = data["cupsPerLowerPlace"].Int(),
            .capMaxCoins = data["firstMatchCoins"].Int()};
}

// Shared by the team and the football section. The coins for a win land in `aliveCoins` and those
// for a loss in `deadCoins`.
TeamRewards ReadTeamRewards(const Data& data) {
    return {.winCups = data["winCups"].Int(),
            .loseCups = data["loseCups"].Int(),
            .aliveCoins = data["winCoins"].Int(),
            .deadCoins = data["loseCoins"].Int()};
}

ColorSet ReadColorSet(const Data& data) {
    return {data["main"].Colour(), data["extra"].Colour(), data["gradient"].Colour()};
}

FootBallTemplate MakeBallTemplate(const Data& data) {
    const float radius = data["radius"].Float();
    const engine::RigidBodyDef body{.mass = data["mass"].Float(),
                                    .gravityScale = data["gravityScale"].Float(),
                                    .linearDrag = data["linearDrag"].Float(),
                                    .angularDrag = data["angularDrag"].Float(),
                                    .isBullet = true};
    const engine::ColliderDef skin{.friction = data["friction"].Float(),
                                   .bounciness = data["bounciness"].Float()};
    // Copies the radius, body and skin, so the function can be called long after `data` is gone,
    // and every ball starts from the same values.
    return [=](Node& parent) -> FootBall& {
        Node& node = parent.AddChild("ball");
        node.SetLayer(layers::ball);
        node.Add<engine::RigidBody>(body);
        node.Add<engine::CircleCollider>(radius, skin);
        // Only the child is scaled, which leaves the collider at its true radius. A radius of 0.75
        // gives a scale of 0.5, so the picture's edge stays on the collider's edge whatever radius
        // the file names.
        node.AddChild("picture")
            .SetLocalScale(radius / drawnBallRadius)
            .Add<engine::SpriteRenderer>(Picture("football/ball"), engine::Sorting{sorting::projectiles});
        return node.Add<FootBall>();
    };
}

} // namespace

MatchObjects BuildMatchObjects(Node& parent, CamerFollowController& camController) {
    const Data data = Data::Load("data/match.json");
    const Data tutorial = data["tutorial"], solo = data["solo"], team = data["team"],
               football = data["football"];
    // Built once and given to both the team and the football mode, so the two show the same
    // colours.
    const TeamSets teamSets{{TeamType::Red, ReadColorSet(data["teamColors"]["Red"])},
                            {TeamType::Blue, ReadColorSet(data["teamColors"]["Blue"])}};

    Node& node = parent.AddChild("match");
    // The braces are evaluated from top to bottom, so the components join the node in this order,
    // the director first. The result mostly holds references to them and must not be used once the
    // node is destroyed.
    return {
        .fieldManager = node.Add<FieldManager>(LoadGlobalStats(), camController, data["lobbyTime"].Float()),
        .gameModeTutorial =
            node.Add<GameModeTutorial>(ReadSettings(tutorial, GameMode::TUTORIAL), ReadSoloRewards(tutorial)),
        .gameModeSolo = node.Add<GameModeSolo>(ReadSettings(solo, GameMode::SOLO), ReadSoloRewards(solo)),
        .gameModeTeam =
            node.Add<GameModeTeam>(ReadSettings(team, GameMode::TEAM), ReadTeamRewards(team), teamSets),
        .footBallGameMode =
            node.Add<FootBallGameMode>(ReadSettings(football, GameMode::FOOTBALL), ReadTeamRewards(football),
                                       teamSets, MakeBallTemplate(data["ball"])),
        .botPrefab = MakeBotTemplate(),
    };
}

} // namespace game

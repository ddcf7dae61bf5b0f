#include "scenes/world/levels.h"

#include "contracts/layers.h"
#include "engine/core/data.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/asset_catalog.h"
#include "engine/text/text_renderer.h"
#include "match/football/football_gate.h"
#include "match/level/level.h"
#include "scenes/terrain/island_template.h"
#include "scenes/world/backdrop.h"
#include "scenes/world/bands.h"
#include "scenes/world/props.h"
#include "scenes/world/water.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

constexpr int battleLevelCount = 15;
constexpr int pitchesOfEachSize = 3;
constexpr float minPropsDistance = 4.4f;

// A sign's caption, in the space of its picture.
constexpr float signScale = 1.45f;
constexpr Vec2 signFoot{0, -1.9f};
constexpr Vec2 captionCenter{0, 3.33f};
constexpr Vec2 captionBox{6.5f, 0.9f};
constexpr float captionSize = 0.58f;

// A goal that opens to the right, with the foot of its post at the origin.
constexpr Vec2 goalPivot{0.91f, 0.04f};
/// Begins so far behind the post that most of the ball has crossed the line when it counts.
constexpr Rect goalTrigger{{-7, -1}, {-2, 9}};
constexpr Color redGoal = Color::Hex(0xff4d52);
constexpr Color blueGoal = Color::Hex(0x2f8cff);
constexpr float buntingHeight = 10.5f;

struct SignFace {
    Picture picture;
    std::string caption;
};

SignFace FaceOf(Lesson lesson) {
    if (lesson == Lesson::Drive)
        return {"worlds/shared/sign_drive", Translate("DRIVE")};
    if (lesson == Lesson::Fire)
        return {"worlds/shared/sign_fire", Translate("AIM, THEN LET GO")};
    return {"worlds/shared/sign_leap", Translate("FIRE DOWN TO LEAP")};
}

/// Unlike a prop it outlasts the blasts round it, because its lesson may not have been learnt yet.
void BuildSign(Node& parent, const SignPlacement& placement) {
    const SignFace face = FaceOf(placement.lesson);
    Node& sign = parent.AddChild("sign");
    sign.SetLocalPosition(placement.position + signFoot).SetLocalScale(signScale);
    AddStandingSprite(sign, face.picture);
    sign.AddChild("caption")
        .SetLocalPosition(captionCenter)
        .Add<engine::TextRenderer>(face.caption, engine::TextStyle{.size = captionSize}, captionBox,
                                   engine::Sorting{sorting::props, 1});
}

FootBallGate& BuildGoal(Node& parent, const PitchSide& side, Vec2 kickOff) {
    const float facing = kickOff.x > side.goal.x ? 1 : -1;
    const Color color = side.team == TeamType::Red ? redGoal : blueGoal;
    Node& goal = parent.AddChild("goal").SetLocalPosition(side.goal);
    Node& frame = goal.AddChild("frame").SetLocalScale({facing, 1});
    const auto addPart = [&](Picture picture, engine::Sorting sorting, Color tint) {
        frame.Add<engine::SpriteRenderer>(picture, sorting, tint).pivot = goalPivot;
    };
    addPart("worlds/shared/goal_back", {sorting::props}, color);
    addPart("worlds/shared/goal_net", {sorting::props, 1}, {});
    addPart("worlds/shared/goal_post", {sorting::effects, -1}, color);

    goal.SetLayer(layers::goal);
    auto& trigger = goal.Add<engine::BoxCollider>(goalTrigger.Size(), engine::ColliderDef{.isTrigger = true},
                                                  goalTrigger.Center() * Vec2{facing, 1});
    return goal.Add<FootBallGate>(trigger, side.team);
}

/// Swags of flags from goal to goal. The outer ones end out of sight, behind the walls.
void BuildBunting(Node& parent, const Pitch& pitch) {
    const Picture swag = "worlds/shared/bunting";
    const Vec2 from = pitch.sides.front().goal;
    const Vec2 to = pitch.sides.back().goal;
    const float width = WorldSize(swag).x;
    const int count = static_cast<int>(std::ceil(Distance(from, to) / width));
    for (int i = 0; i < count; ++i) {
        const Vec2 offset{(i - (count - 1) / 2.f) * width, buntingHeight};
        parent.AddChild("bunting")
            .SetLocalPosition(Lerp(from, to, 0.5f) + offset)
            .Add<engine::SpriteRenderer>(swag, engine::Sorting{sorting::farScenery});
    }
}

std::unique_ptr<FootballLevelInfo> BuildPitch(Node& root, const Pitch& pitch) {
    auto info = std::make_unique<FootballLevelInfo>();
    BuildBunting(root, pitch);
    root.AddChild("centre_circle")
        .SetLocalPosition(pitch.kickOff)
        .Add<engine::SpriteRenderer>("worlds/shared/centre_circle", engine::Sorting{sorting::farScenery});
    info->ballPosition = &root.AddChild("kick_off").SetLocalPosition(pitch.kickOff);
    for (const PitchSide& side : pitch.sides) {
        const bool isRed = side.team == TeamType::Red;
        info->gates.push_back(&BuildGoal(root, side, pitch.kickOff));
        (isRed ? info->spawnPointsRed : info->spawnPointsBlue) = side.spawnPoints;
        (isRed ? info->redBallPoint : info->blueBallPoint) = side.ballPoint;
    }
    return info;
}

Level& AddLevelComponent(Node& root, const LevelFile& file) {
    const Level::Settings settings{.propsContainer = root.AddChild("props"),
                                   .propTemplates = PropTemplates(file.world),
                                   .waterSpeed = file.waterSpeed};
    for (const PropPlacement& prop : file.props) {
        const PropTemplate& kind = settings.propTemplates[prop.kind];
        Node& node = kind.build(settings.propsContainer, kind.settings).GetNode();
        node.SetLocalPosition(prop.position).SetLocalRotation(prop.angle).SetLocalScale(prop.scale);
    }
    if (file.pitch)
        return root.Add<FootballLevel>(BuildPitch(root, *file.pitch), settings);
    return root.Add<Level>(std::make_unique<LevelInfo>(), settings);
}

} // namespace

Level& BuildLevel(Node& root, const LevelFile& file) {
    const World& world = file.world;
    Node& water = BuildWater(root, world.water, file.waterLevel);
    AddWaterCollider(water);
    root.AddChild("backdrop").Add<Backdrop>(world.scenery, water);
    if (file.bounds)
        BuildDangerZones(root, *file.bounds);

    Node& islands = root.AddChild("islands");
    for (const std::vector<Vec2>& outline : file.islands)
        BuildIsland(islands,
                    {.outline = outline, .fill = world.fill, .edge = world.edge, .canBeDug = !file.pitch});
    for (const SignPlacement& sign : file.signs)
        BuildSign(root, sign);

    Level& level = AddLevelComponent(root, file);
    LevelInfo& info = level.Info();
    info.water = &water;
    info.groundparticleColor = world.dirt;
    info.groundColor = world.dirt;
    info.botsCount = file.botsCount;
    info.botsMinDifficult = file.botsMinDifficult;
    info.botsMaxDifficult = file.botsMaxDifficult;
    info.spawnPoints = file.spawnPoints;
    info.tutorialLevel = file.tutorial;
    info.minPropsDistance = minPropsDistance;
    level.CollectGrounds();
    level.CollectProps();
    return level;
}

std::vector<std::string> LevelKeys() {
    std::vector<std::string> keys{"Level-1"};
    for (int i = 0; i < battleLevelCount; ++i)
        keys.push_back(fmt::format("Level{}", i));
    for (const char* prefix : {"LevelFootball_", "LevelFootball_big_"})
        for (int i = 0; i < pitchesOfEachSize; ++i)
            keys.push_back(fmt::format("{}{}", prefix, i));
    return keys;
}

void RegisterLevels(engine::AssetCatalog& catalog) {
    for (const std::string& key : LevelKeys())
        catalog.Register(key, [key](Node& instance) {
            BuildLevel(instance, ReadLevelFile(engine::Data::Load("levels/" + key + ".json")));
        });
}

} // namespace game

/*
 * Builds a playable level from a LevelFile and registers a builder under each level key.
 * BuildLevel first makes the surroundings, then the islands and signs, then the props together
 * with the level component, and last fills in the level's info and lets it collect what stands
 * under the root. A pitch changes several steps: its islands cannot be dug, their joints are
 * hidden, and the component is a FootballLevel with its own kind of info.
 */
#include "scenes/world/levels.h"

#include "contracts/layers.h"
#include "engine/core/data.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/asset_catalog.h"
#include "engine/text/text_renderer.h"
#include "match/level/level.h"
#include "match/level/level_fabric.h"
#include "scenes/terrain/island_template.h"
#include "scenes/world/backdrop.h"
#include "scenes/world/pitch.h"
#include "scenes/world/props.h"
#include "scenes/world/water.h"
#include "shell/localization/localized_text.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

constexpr float minPropsDistance = 4.4f;

// Enlarges the caption along with the picture, as the caption is a child of the sign. The lift is
// added to the position and stays unscaled.
constexpr float signScale = 1.45f;
/// Clear of the name plate of a vehicle that drives beneath it.
constexpr Vec2 signLift{0, 4.6f};
// A sign's caption, in the space of its picture.
constexpr Vec2 captionCenter{0, 0.83f};
// With the sign's scale this is 9.425 by 1.305 in the space of the level.
constexpr Vec2 captionBox{6.5f, 0.9f};
constexpr float captionSize = 0.7f;

struct SignFace {
    Picture picture;
    std::string captionKey;
};

// Leap is what remains after the other two, so a new lesson without its own case would show the
// leap sign.
SignFace FaceOf(Lesson lesson) {
    if (lesson == Lesson::Drive)
        return {"worlds/shared/sign_drive", TextKey("DRIVE")};
    if (lesson == Lesson::Fire)
        return {"worlds/shared/sign_fire", TextKey("AIM, THEN LET GO")};
    return {"worlds/shared/sign_leap", TextKey("FIRE DOWN TO LEAP")};
}

/// Unlike a prop it outlasts the blasts round it, because its lesson may not have been learnt yet. So it
/// hangs from balloons, and needs no ground.
void BuildSign(Node& parent, const SignPlacement& placement) {
    const SignFace face = FaceOf(placement.lesson);
    Node& sign = parent.AddChild("sign");
    sign.SetLocalPosition(placement.position + signLift).SetLocalScale(signScale);
    // One below the caption's order of 2, so that the text is drawn over the picture.
    AddStandingSprite(sign, face.picture).sorting.order = 1;
    Node& caption = sign.AddChild("caption").SetLocalPosition(captionCenter);
    // Starts empty, because the text comes from the key given to the component below.
    caption.Add<engine::TextRenderer>("", engine::TextStyle{.size = captionSize}, captionBox,
                                      engine::Sorting{sorting::props, 2});
    caption.Add<RichTextLocalizedDynamic>(face.captionKey);
}

void BuildIslands(Node& parent, const LevelFile& file) {
    const World& world = file.world;
    std::vector<Node*> islands;
    for (const std::vector<Vec2>& outline : file.islands) {
        const IslandDef def{
            .outline = outline, .fill = world.fill, .edge = world.edge, .canBeDug = !file.pitch};
        islands.push_back(&BuildIsland(parent, def).GetNode());
    }
    // Comes after the loop because it reads the outlines of both finished islands. It needs at
    // least two of them, which ReadLevelDraft has made sure of.
    if (file.pitch)
        HideJoints(*islands[0], *islands[1], world.edge);
}

Level& AddLevelComponent(Node& root, const LevelFile& file) {
    const Level::Settings settings{.propsContainer = root.AddChild("props"),
                                   .propTemplates = PropTemplates(file.world),
                                   .waterSpeed = file.waterSpeed};
    for (const PropPlacement& prop : file.props) {
        // The index was found in the props of this same world, so PropTemplates has to keep their
        // order.
        const PropTemplate& kind = settings.propTemplates[prop.kind];
        Node& node = kind.build(settings.propsContainer, kind.settings).GetNode();
        node.SetLocalPosition(prop.position).SetLocalRotation(prop.angle).SetLocalScale(prop.scale);
    }
    // BuildPitch adds goals, bunting and the kick-off point to the root, and returns the info that
    // refers to them.
    if (file.pitch)
        return root.Add<FootballLevel>(BuildPitch(root, *file.pitch), settings);
    return root.Add<Level>(std::make_unique<LevelInfo>(), settings);
}

} // namespace

Level& BuildLevel(Node& root, const LevelFile& file) {
    const World& world = file.world;
    // Built first: the backdrop keeps a reference to this node, and the level's info a pointer, so
    // it has to live as long as they do.
    Node& water = BuildWater(root, world.water, file.waterLevel);
    AddWaterCollider(water);
    // A level turns this on, whereas the lobby's backdrop leaves it off.
    root.AddChild("backdrop").Add<Backdrop>(world, water).submitsEarly = true;
    if (file.bounds)
        BuildDangerZones(root, *file.bounds);

    BuildIslands(root.AddChild("islands"), file);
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
    // Empty for a pitch, whose points BuildPitch has already sorted by team.
    info.spawnPoints = file.spawnPoints;
    info.tutorialLevel = file.tutorial;
    info.minPropsDistance = minPropsDistance;
    // These two run last, once the islands and props exist and the info is filled in.
    level.CollectGrounds();
    level.CollectProps();
    return level;
}

// The tutorial-style key with -1 comes first, then the battle levels from Level0, then the pitches
// of both sizes, each counted from 0.
std::vector<std::string> LevelKeys() {
    std::vector<std::string> keys{"Level-1"};
    for (int i = 0; i < LevelProviders::battleLevelCount; ++i)
        keys.push_back(fmt::format("Level{}", i));
    for (const char* prefix : {"LevelFootball_", "LevelFootball_big_"})
        for (int i = 0; i < LevelProviders::pitchesOfEachSize; ++i)
            keys.push_back(fmt::format("{}{}", prefix, i));
    return keys;
}

void RegisterLevels(engine::AssetCatalog& catalog) {
    // The key is captured by value because the list is gone when the builder runs. Level0 reads
    // levels/Level0.json.
    for (const std::string& key : LevelKeys())
        catalog.Register(key, [key](Node& instance) {
            BuildLevel(instance, ReadLevelFile(engine::Data::Load("levels/" + key + ".json")));
        });
}

} // namespace game

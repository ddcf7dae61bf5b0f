/*
 * Turns a level's data into a LevelFile and checks it on the way, so that the builders can rely on
 * what they get. ReadLevelDraft does the shared part, and ReadLevelFile adds a battlefield's spawn
 * points and the props. The order matters: props are looked up in the world read before them, and
 * the number of bots decides how many spawn points are required. The tutorial flag, the pitch and
 * the signs are optional.
 */
#include "scenes/world/level_file.h"

#include "engine/core/data.h"
#include "terrain/polygon/polygons.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace {

using engine::Data;

// Moves the match out of the loaded list instead of copying it. Nothing is returned after Fail, so
// this relies on Fail throwing.
World ReadWorldName(const Data& data) {
    for (World& world : LoadWorlds())
        if (world.name == data.Text())
            return std::move(world);
    data.Fail("there is no such world");
}

std::vector<Vec2> ReadOutline(const Data& data) {
    std::vector<Vec2> outline = data.List(&Data::Point);
    data.Require(outline.size() >= 3, "an outline needs at least three points");
    // Checked after the count. An outline with no area is refused here too, with the same message.
    data.Require(Mirthwell::Dll::Trov::Polygons::GetArea(outline) > 0, "the outline runs clockwise");
    return outline;
}

FieldBounds ReadBounds(const Data& data) {
    const FieldBounds bounds{
        .left = data["left"].Float(), .right = data["right"].Float(), .top = data["top"].Float()};
    data.Require(bounds.left < bounds.right, "left must be less than right");
    return bounds;
}

SignPlacement ReadSign(const Data& data) {
    return {.lesson = data["lesson"].Enum<Lesson>(), .position = data["at"].Point()};
}

PropPlacement ReadProp(const Data& data, const World& world) {
    const std::string key = data["art"].Text();
    const auto kind = std::find_if(world.props.begin(), world.props.end(),
                                   [&](const PropKind& each) { return each.picture.Key() == key; });
    // Must come before the subtraction below, or an unknown picture would yield an index one past
    // the end. The third prop of the world gives 2.
    data.Require(kind != world.props.end(), "the world has no such prop");
    return {.kind = static_cast<std::size_t>(kind - world.props.begin()),
            .position = data["at"].Point(),
            .angle = data["angle"].Float(),
            .scale = data["scale"].Float()};
}

std::vector<Vec2> ReadSpawnPoints(const Data& holder, int needed) {
    std::vector<Vec2> points = holder["spawnPoints"].List(&Data::Point);
    const int count = static_cast<int>(points.size());
    // More points than needed are accepted.
    holder["spawnPoints"].Require(count >= needed,
                                  fmt::format("too few spawn points: {} for {} vehicles", count, needed));
    return points;
}

// Five bots and the player make six vehicles, three a side: 5 / 2 + 1 = 3. Four bots make five
// vehicles, and 4 / 2 + 1 = 3 again covers the larger side.
Pitch ReadPitch(const Data& data, int botsCount) {
    // The player's side takes the odd vehicle, and may be either one.
    const int largerTeam = botsCount / 2 + 1;
    const auto readSide = [&](TeamType team, const Data& side) {
        return PitchSide{.team = team,
                         .goal = side["goal"].Point(),
                         .ballPoint = side["ballPoint"].Point(),
                         .spawnPoints = ReadSpawnPoints(side, largerTeam)};
    };
    return {.kickOff = data["kickOff"].Point(),
            .sides = {readSide(TeamType::Red, data["red"]), readSide(TeamType::Blue, data["blue"])}};
}

} // namespace

LevelFile ReadLevelDraft(const Data& data) {
    LevelFile file;
    file.world = ReadWorldName(data["world"]);
    file.tutorial = data.Has("tutorial") && data["tutorial"].Bool();
    file.waterLevel = data["water"]["level"].Float();
    file.waterSpeed = data["water"]["speed"].Float();

    const Data bots = data["bots"];
    file.botsCount = bots["count"].Int();
    file.botsMinDifficult = bots["minDifficulty"].Int();
    file.botsMaxDifficult = bots["maxDifficulty"].Int();
    // Checked before the count is used to size the teams.
    bots.Require(file.botsCount > 0, "a level needs at least one bot");

    file.islands = data["islands"].List(ReadOutline);
    data["islands"].Require(!file.islands.empty(), "the level has no islands");

    if (data.Has("pitch")) {
        // The first two islands are taken as floor and roof when the level is built, so their
        // order in the file counts. A pitch leaves the bounds unset, and the level then gets no
        // danger zones.
        data["islands"].Require(file.islands.size() >= 2, "a pitch needs a floor and a roof");
        file.pitch = ReadPitch(data["pitch"], file.botsCount);
    } else {
        file.bounds = ReadBounds(data["bounds"]);
    }
    if (data.Has("signs"))
        file.signs = data["signs"].List(ReadSign);
    return file;
}

LevelFile ReadLevelFile(const Data& data) {
    LevelFile file = ReadLevelDraft(data);
    // On a pitch each side has brought its own points, and this list stays empty. Otherwise the
    // extra one is for the player.
    if (!file.pitch)
        file.spawnPoints = ReadSpawnPoints(data, file.botsCount + 1);
    file.props = data["props"].List([&](const Data& prop) { return ReadProp(prop, file.world); });
    return file;
}

} // namespace game

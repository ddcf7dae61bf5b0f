/*
 * Reads the league ladder from data/leagues.json, with one small reader for each level of nesting:
 * `LoadLadder` walks the leagues, `ReadLeague` one league's divisions and skills, and
 * `ReadDivision` its bots. Most checks are made on the node that holds the value. The two loaders
 * each load the file for themselves and share no state.
 */
#include "scenes/garage/ladder_file.h"

#include "contracts/list_helpers.h"
#include "engine/core/data.h"

namespace game {
namespace {

using engine::Data;

Data LadderFile() {
    return Data::Load("data/leagues.json");
}

/// From `[shortest, longest]`.
Vec2 ReadSeconds(const Data& data) {
    const Vec2 range = data.Range();
    // `x` is the shortest time. Zero passes this check, so [0, 1.5] is accepted and [-0.5, 1.5] is
    // refused.
    data.Require(range.x >= 0, "must not be negative");
    return range;
}

SkillBattleInfoBase ReadSkill(const Data& data) {
    const Vec2 delay = ReadSeconds(data["delay"]);
    return {.allowUsers = data["uses"].Int(), .minDelay = delay.x, .maxDeelay = delay.y};
}

LeagueBotSetup ReadBots(const Data& data) {
    const Vec2 fireTime = ReadSeconds(data["fireTime"]);
    return {.playerAimChance = data["aimChance"].Float(),
            .minFireTime = fireTime.x,
            .maxFireTime = fireTime.y,
            .onlyPlayerAimChance = data["onlyPlayerChance"].Float(),
            .increaseStatsProcent = data["statBonus"].Float()};
}

Devision ReadDivision(const Data& data) {
    return {.levelCount = data["level"].Int(),
            .leagueBotSetup = ReadBots(data["bots"]),
            .cupsCap = data["cups"].Positive().Int()};
}

LeagueInfo ReadLooks(const Data& data) {
    LeagueInfo looks;
    looks.leagueVisual.visualContainers = {{LeagueVisualType::MiniGear, data["gear"].Text()},
                                           {LeagueVisualType::MiniBelt, data["belt"].Text()}};
    looks.leagueMenuScreen = {.lightColor = data["lobbyLight"].Colour(),
                              .BGIndex = data["lobbyBackground"].Int()};
    return looks;
}

League ReadLeague(const Data& data) {
    // The count is checked before the divisions are read, so a list of the wrong length is
    // reported as such, and not as trouble inside one division.
    data["divisions"].Require(data["divisions"].Items().size() == divisionsPerLeague,
                              fmt::format("must hold {} divisions", divisionsPerLeague));
    const Data skills = data["botSkills"];
    return {.leagueType = data["league"].Enum<LeagueType>(),
            .devisions = data["divisions"].List(ReadDivision),
            .BotSkillSetup = {.BigRocketSetup = ReadSkill(skills["BigRocket"]),
                              .ShieldSetup = ReadSkill(skills["Shield"]),
                              .TrippleRocketSetup = ReadSkill(skills["TripleRocket"])},
            .leagueInfo = ReadLooks(data),
            .winCups = data["winCups"].Int(),
            .looseCups = data["loseCups"].Int()};
}

} // namespace

// Reads this one key and does not check the ladder.
LeagueType LoadTeamModeLeague() {
    return LadderFile()["teamModeLeague"].Enum<LeagueType>();
}

std::vector<League> LoadLadder() {
    const Data list = LadderFile()["leagues"];
    std::vector<League> leagues;
    for (const Data& entry : list.Items()) {
        // The size before the push is the index of this entry: for the third entry two leagues are
        // stored, so its type must have the value 2. This lets `leagues[i]` stand for the league
        // whose enum value is `i`.
        const auto expected = static_cast<LeagueType>(leagues.size());
        leagues.push_back(ReadLeague(entry));
        entry["league"].Require(leagues.back().leagueType == expected, "is out of order");
    }
    // The order check already refuses duplicates and gaps, but a list that ends early passes it,
    // and only the count catches that.
    list.Require(std::ssize(leagues) == EnumHelper::GetEnumCount<LeagueType>(), "must hold every league");
    return leagues;
}

} // namespace game

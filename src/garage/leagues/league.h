#pragma once

#include "contracts/bots.h"

#include <map>

// The ladder as the designer describes it, and a player's place on it.
namespace game {

inline constexpr int divisionsPerLeague = 3;

/// A division covers the cups from `startCup` up to, but without, `totalCup`.
struct DevisionInfo {
    int startCup = 0;
    int totalCup = 0;
    int cupsCap = 0;
};

struct Devision {
    /// The index of the level on which its matches are played.
    int levelCount = 0;
    LeagueBotSetup leagueBotSetup;
    DevisionInfo devisionInfo{};
    /// The cups that it takes to pass through.
    int cupsCap = 0;
};

enum class LeagueVisualType { MiniGear, MiniBelt };

struct LeagueVisual {
    Picture GetVisual(LeagueVisualType type) const { return visualContainers.at(type); }

    std::map<LeagueVisualType, Picture> visualContainers;
};

struct LeagueMenuScreen {
    /// Of the light that lies over the lobby.
    Color lightColor;
    /// The number of the lobby's background.
    int BGIndex = 0;
};

struct LeagueInfo {
    LeagueVisual leagueVisual;
    LeagueMenuScreen leagueMenuScreen;
};

struct League {
    /// Lays the divisions end to end from `startCap`, and returns where the next league starts.
    int GetTotalCap(int startCap);
    int GetdevisionFromCups(int cups) const;

    LeagueType leagueType = LeagueType::Wood;
    /// Lowest first.
    std::vector<Devision> devisions;
    game::BotSkillSetup BotSkillSetup;
    LeagueInfo leagueInfo;
    int winCups = 0;
    int looseCups = 0;
    int leagueStartCap = 0;
    int leagueCap = 0;
};

/// Indexes into the ladder; both are -1 until the saved cups are known.
struct RankInfo {
    int league = -1;
    int devision = -1;

    bool operator==(const RankInfo&) const = default;
};

/// All that a screen shows of the player's standing.
struct LeagueUiInfo {
    RankInfo rank;
    /// The last change of the cups.
    int rewardCups = 0;
    int playerTotalCups = 0;
    DevisionInfo devisionInfo;
    LeagueInfo leagueInfo;
};

} // namespace game

#pragma once

#include <array>
#include <string>
#include <vector>

namespace career {

/// `Sunk` was thrown into the water by another's shot; `Lost` drowned, or stayed in a danger zone, unaided.
enum class Death { Rocket, Sunk, Lost };

struct MatchRecord {
    std::string level;
    /// Until the player's result.
    float seconds = 0;
    bool isWin = false;
    int gold = 0;
    int cups = 0;
    int kills = 0;
    /// Of all vehicles, by `Death`.
    std::array<int, 3> deaths{};
    /// How long the player had another vehicle on top of them.
    float crowdedSeconds = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
};

using MatchRecords = std::vector<MatchRecord>;

/// The heading, and one row of a table that sums up a group of matches.
std::string TableHeading();
std::string TableRow(const std::string& name, const MatchRecords& matches);

} // namespace career

#pragma once

#include "contracts/common.h"

namespace game {

/// Holds the nicknames of bots and leaderboard rivals.
class NamesManager : public engine::Component {
public:
    explicit NamesManager(std::vector<std::string> names) : names(std::move(names)) {}

    /// The edit-time import: merges the two source lists under `assetFolder` and shuffles them. The lines of
    /// the first begin with a number of four characters, which is cut off.
    static std::vector<std::string> ReadFromFile(const std::string& assetFolder);

    const std::vector<std::string> names;
};

} // namespace game

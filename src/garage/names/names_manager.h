#pragma once

#include "contracts/common.h"

namespace game {

/// The nicknames of bots and leaderboard rivals, and which of them are taken.
class NamesManager : public engine::Component {
public:
    explicit NamesManager(std::vector<std::string> list) : names(std::move(list)), unusedNames(names) {}

    /// Takes a free name. Once there is none, the pool starts over.
    std::string GetRandomName();
    /// Any name, taken or not.
    std::string GetRandomNameWithRepeat() const;
    /// Frees all names again.
    void OnReset();

    /// The edit-time import: merges the two source lists under `assetFolder` and shuffles them. The lines of
    /// the first begin with a number of four characters, which is cut off.
    static std::vector<std::string> ReadFromFile(const std::string& assetFolder);

    const std::vector<std::string> names;

private:
    std::vector<std::string> unusedNames;
    std::vector<std::string> usednames;
};

} // namespace game

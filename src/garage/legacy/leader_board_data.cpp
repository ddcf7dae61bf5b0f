/*
 * Draws made-up rivals and a starting rank at random from the designer's values.
 */
#include "garage/legacy/leader_board_data.h"

#include "engine/core/random.h"

#include <algorithm>

namespace Quorvane::FakeLeaderboard::Src {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // The last line may have no break after it, so a failed search is cut back to the text's
        // size. In "a\r\nb" the breaks at 1 and 2 have nothing between them, and the empty piece
        // is skipped.
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

template <typename T>
T AnyOf(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[engine::Random().Int(0, static_cast<int>(choices.size()))];
}

} // namespace

std::vector<PlayerInfo> LeaderBoardData::RandomPlayers(std::size_t count) const {
    const std::vector<std::string> names = SplitLines(usernamesText);
    std::vector<PlayerInfo> players;
    // Each draw is independent, so a name or flag can turn up twice.
    while (players.size() < count)
        players.push_back({AnyOf(countries), AnyOf(names)});
    return players;
}

int LeaderBoardData::RandomInitialRank() const {
    return engine::Random().Int(minInitialRankPosition, maxInitialRankPosition);
}

} // namespace Quorvane::FakeLeaderboard::Src

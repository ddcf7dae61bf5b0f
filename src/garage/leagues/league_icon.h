#pragma once

#include "contracts/common.h"

#include <vector>

namespace engine {
class Image;
}

namespace game {

struct LeagueCallbacks;
struct RankInfo;

/// Shows a division as a row of marks: one for the lowest, and one more for each above it.
class UiDivisionVisualizer : public engine::Component {
public:
    explicit UiDivisionVisualizer(std::vector<Node*> divisionObjects)
        : divisionObjects(std::move(divisionObjects)) {}

    virtual void SetDivision(int div);

private:
    std::vector<Node*> divisionObjects;
};

/// A league's small emblem with the division in its middle.
class LeagueIcon : public UiDivisionVisualizer {
public:
    LeagueIcon(std::vector<Node*> divisionObjects, engine::Image& gearIcon)
        : UiDivisionVisualizer(std::move(divisionObjects)), gearIcon(gearIcon) {}

    void Init(LeagueCallbacks& leagueCallbacks) { callbacks = &leagueCallbacks; }
    void SetLeague(int league);
    void SetInfo(RankInfo rank);

    /// The names of the leagues, of which the current one is shown. Empty where there is no room for a name.
    std::vector<Node*> leagueTitles;

private:
    engine::Image& gearIcon;
    LeagueCallbacks* callbacks = nullptr;
};

} // namespace game

#pragma once

#include "contracts/common.h"
#include "engine/core/tween.h"
#include "garage/leagues/league.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace game {

class LeagueIcon;
struct LeagueCallbacks;

struct LeaderboardInfo {
    int place = 0;
    std::string nameT;
    /// Cups.
    int totalPoints = 0;
    RankInfo rankInfo;
    bool isEmpty = false;
};

/// From `maxPlayers` without cups up to 1.
int PlaceFromCups(int cups, int maxPlayers, int placePerCup);

/// One row of the leaderboard.
class LeaderBoardLine : public engine::Component {
public:
    struct Widgets {
        /// Covers the row while its place is kept free.
        engine::CanvasGroup& EmptyInfoLine;
        engine::Text& PlaceText;
        engine::Text& NameText;
        /// May be null.
        engine::Text* scoreText;
        LeagueIcon& leagueIcon;
    };

    explicit LeaderBoardLine(const Widgets& widgets) : widgets(widgets) {}

    void Init(LeagueCallbacks& leagueCallbacks);
    void SetLeaderBoardInfo(const LeaderboardInfo& info);
    void ShowContent(bool val);

protected:
    void ShowPlace(int value);

    int place = 0;

private:
    Widgets widgets;
};

/// The player's own row, which floats above the list and counts its way to a new place.
class StaticPlayerLine : public LeaderBoardLine {
public:
    struct Settings {
        /// Its anchored height in first place, in second place and in any other.
        float firstY = 0;
        float secondY = 0;
        float standartY = 0;
        engine::Ease transitionEase = engine::Ease::InOutQuad;
    };

    StaticPlayerLine(const Widgets& widgets, engine::Text& totalPointsCount, const Settings& settings)
        : LeaderBoardLine(widgets), totalPointsCount(totalPointsCount), settings(settings) {}

    void AnimatePanel(const LeaderboardInfo& info, bool animated);

protected:
    float HeightFor(int newPlace) const;
    void ShowPoints(int value);

    int totalpoints = 0;

private:
    engine::Text& totalPointsCount;
    Settings settings;
    engine::Tween transition;
};

} // namespace game

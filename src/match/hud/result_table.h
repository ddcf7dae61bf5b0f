#pragma once

#include "contracts/match_results.h"
#include "contracts/screens.h"
#include "match/hud/widgets.h"

namespace game {

class LeagueSliderAnimated;
struct LeagueCallbacks;

/// What a match has paid, line by line, with the league bar and now and then an offer to triple the gold.
class ResultTable : public engine::Component {
public:
    /// One line of the table, and the gold and cups written on it.
    struct Line {
        void Fill(int coinCount, int cupCount) const;

        Node& node;
        engine::Text& coins;
        engine::Text& cups;
    };
    struct Lines {
        /// The first line is one of these three.
        Line solo;
        Line team;
        Line football;
        /// The second is one of these two.
        Line kills;
        Line goals;
        Line total;
        engine::Text& placePanel;
        engine::Text& totalPlayerCount;
        engine::Text& killsCount;
        engine::Text& GoalsCount;
    };
    struct Buttons {
        engine::Button& closeButton;
        engine::Button& closeButton2;
        engine::Button& MultiplyButton;
        engine::Text& rewardCoinsText;
        /// Where the continue button stands without and with the offer.
        Vec2 continueButtonCenterPose;
        Vec2 continueButtonLeftPose;
    };
    struct Widgets {
        /// One of the two heads the table.
        Node& victoryTitle;
        Node& plainTitle;
        Lines lines;
        Buttons buttons;
        engine::ParticleSystem& rewardPs;
        LeagueSliderAnimated& leagueSlider;
    };

    explicit ResultTable(const Widgets& widgets) : widgets(widgets) {}

    void Init(LeagueCallbacks& leagueCallbacks, Action goTOmenu, Action MultiplyCoins,
              GameScreenQuery getscreenTypes);
    void SetInfo(const MatchResults& results);
    void OnMultiplyCoins(int newCoins);
    /// The panel has finished opening: the league bar runs.
    void OnOpened();
    void OnClose();

private:
    void FillLines(const MatchResults& results);
    void ShowOffer(bool isOffered);

    Widgets widgets;
};

} // namespace game

/*
 * Fills the table of match earnings and runs the offer to multiply them. SetInfo picks the title,
 * writes the lines and decides whether the offer appears. The multiply button just runs the action
 * given to Init; the table changes when OnMultiplyCoins reports the new total. OnOpened and
 * OnClose pass the panel's state on to the league slider.
 */
#include "match/hud/result_table.h"

#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "garage/leagues/league_slider.h"
#include "match/hud/verdict.h"

namespace game {
namespace {

std::string Signed(int number) {
    // The sign is written for gains too: 25 becomes "+25" and 0 becomes "+0".
    return fmt::format("{:+}", number);
}

bool RollOffer() {
    constexpr int chancesInTen = 4;
    return Random().Int(0, 10) < chancesInTen;
}

} // namespace

void ResultTable::Line::Fill(int coinCount, int cupCount) const {
    coins.SetText(Signed(coinCount));
    cups.SetText(Signed(cupCount));
}

void ResultTable::Init(LeagueCallbacks& leagueCallbacks, Action goTOmenu, Action MultiplyCoins,
                       GameScreenQuery getscreenTypes) {
    widgets.leagueSlider.Init(leagueCallbacks, std::move(getscreenTypes));
    widgets.buttons.MultiplyButton.onClick.Subscribe(*this, std::move(MultiplyCoins));
    // Copied, not moved, because the second close button needs the same action.
    widgets.buttons.closeButton.onClick.Subscribe(*this, goTOmenu);
    widgets.buttons.closeButton2.onClick.Subscribe(*this, goTOmenu);
}

void ResultTable::SetInfo(const MatchResults& results) {
    const bool isVictory = IsVictory(results);
    widgets.victoryTitle.SetActive(isVictory);
    widgets.plainTitle.SetActive(!isVictory);
    FillLines(results);
    widgets.buttons.rewardCoinsText.SetText(
        fmt::format("GET X3 {}", adRewardMultiplier * results.totalReward));
    // There is nothing to multiply when the reward is 0, and the tutorial never makes the offer.
    ShowOffer(results.totalReward > 0 && RollOffer() && results.gameMode != GameMode::TUTORIAL);
}

// Replaces the total's gold with the given amount; the cups and the other lines keep their
// figures. The offer goes away so that it cannot be taken twice.
void ResultTable::OnMultiplyCoins(int newCoins) {
    widgets.lines.total.coins.SetText(Signed(newCoins));
    ShowOffer(false);
    widgets.rewardPs.Play();
}

void ResultTable::OnOpened() {
    widgets.leagueSlider.StartAnimateProgress();
}

void ResultTable::OnClose() {
    widgets.leagueSlider.OnClose();
}

// Shows one outcome line and one score line and hides the other three. A tutorial uses the solo
// and kills lines, as does any mode that is neither team nor football.
void ResultTable::FillLines(const MatchResults& results) {
    const Lines& lines = widgets.lines;
    const GameMode mode = results.gameMode;
    const bool isFootball = mode == GameMode::FOOTBALL;
    const Line& outcome = isFootball ? lines.football : mode == GameMode::TEAM ? lines.team : lines.solo;
    const Line& score = isFootball ? lines.goals : lines.kills;
    // Lines are matched by address, so outcome and score must stay references into the same Lines
    // object.
    for (const Line* line : {&lines.solo, &lines.team, &lines.football, &lines.kills, &lines.goals})
        line->node.SetActive(line == &outcome || line == &score);

    // The tutorial's outcome line always shows "+0" cups, whatever the results hold.
    outcome.Fill(results.placeCoins, mode == GameMode::TUTORIAL ? 0 : results.cupsReward.rewardCups);
    score.Fill(results.killCoins, results.cupsReward.killCups);
    lines.total.Fill(results.totalReward, results.cupsReward.totalCups);
    // Goals arrive in the same field as kills, so 3 is written both as "3" and as "GOALS:3"; the
    // mode decides which line is seen.
    lines.killsCount.SetText(std::to_string(results.kills));
    lines.GoalsCount.SetText(fmt::format("GOALS:{}", results.kills));
    // Place and player count exist just in solo results. For others these two texts keep their old
    // content.
    if (const auto* solo = dynamic_cast<const SoloMatchResult*>(&results)) {
        lines.placePanel.SetText(std::to_string(solo->place));
        lines.totalPlayerCount.SetText(std::to_string(solo->playersCount));
    }
}

// The continue button moves aside to make room for the multiply button, and back to the centre
// without it.
void ResultTable::ShowOffer(bool isOffered) {
    const Buttons& buttons = widgets.buttons;
    buttons.MultiplyButton.GetNode().SetActive(isOffered);
    buttons.closeButton.GetRect().SetAnchoredPosition(isOffered ? buttons.continueButtonLeftPose
                                                                : buttons.continueButtonCenterPose);
}

} // namespace game

/*
 * Sets up the two screen groups that the HUD tests share: the panel seen in battle, and the winner
 * banner with the results screen. There is no match behind them. The battle fixture raises the
 * controllers' and callbacks' events itself, and the end-screen fixture hands over made-up results
 * with fixed rewards. The tests then read back what is visible through the two lookup helpers, by
 * node name. Requests that the screens send out end up in counters or in a list of answers.
 */
#pragma once

#include "contracts/field_callbacks.h"
#include "contracts/global_stats.h"
#include "contracts/layers.h"
#include "contracts/names.h"
#include "engine/render/camera.h"
#include "engine/ui/inspection.h"
#include "engine/ui/kit.h"
#include "garage/leagues/league_manager.h"
#include "match/football/ball_game_mode_model.h"
#include "match/hud/first_place_label.h"
#include "match/hud/football_battle_view.h"
#include "match/hud/in_game_panel.h"
#include "match/hud/results_global_panel.h"
#include "scenes/garage/managers.h"
#include "scenes/hud/battle_hud.h"
#include "scenes/hud/end_screens.h"
#include "scenes/shell/shell_builders.h"
#include "shell/save/save_data_callbacks.h"
#include "support/engine_test.h"
#include "support/recorded_analytics.h"

namespace test {

/// The texts on the screen whose nodes have that name, back to front.
inline std::vector<std::string> TextsNamed(const std::string& nodeName) {
    std::vector<std::string> texts;
    for (const auto& visible : engine::inspection::VisibleTexts())
        if (visible.nodeName == nodeName)
            texts.push_back(visible.text);
    return texts;
}

/// Null when no button of that name is on the screen.
inline engine::Button* ButtonNamed(const std::string& nodeName) {
    // Takes the first match in the order of the visible buttons. The cast also gives null if the
    // control is of another type.
    for (const auto& visible : engine::inspection::VisibleButtons())
        if (visible.nodeName == nodeName)
            return dynamic_cast<engine::Button*>(visible.control.Get());
    return nullptr;
}

/// The in-battle panel in a match that consists of its reports alone. The player is on the red side.
class BattleHudFixture : public EngineTest {
protected:
    // Reports a new vehicle as a match would, and returns the shared record so that a test can
    // change it and report again. The two Stats are separate copies of 100 hp: lowering the
    // current one to 25 leaves the other at 100, which makes a quarter-full bar.
    game::UIPlayerInfoPtr Join(std::string nickname, game::TeamType team = game::TeamType::None) {
        const game::Stats stats{.hp = 100};
        const auto info = std::make_shared<game::UIPlayerInfo>(
            game::UIPlayerInfo{&root.AddChild("vehicle"), std::make_shared<game::PlayerInfo>(),
                               std::make_shared<game::Stats>(stats), std::make_shared<game::Stats>(stats)});
        // Has to come before the move below, which leaves the nickname without its text.
        info->playerInfo->isPlayer = nickname == "Player";
        info->playerInfo->nickname = std::move(nickname);
        info->playerInfo->teamType = team;
        states.UpdatePlayerUiState(info, game::PlayerChangeState::Add);
        return info;
    }

    // The members are built in this order, and later ones hold on to earlier ones: frags needs
    // tuning, field needs alerts, and the last line needs the hud, the field and the three
    // controllers.
    engine::Node& root = engine::SceneRoot();
    game::LocalizationManager& localization = game::BuildLocalization(root);
    engine::Camera& camera = root.AddChild("camera").Add<engine::Camera>(15.f);
    game::GlobalStats tuning;
    game::KillLogController killLog;
    game::FragsController frags{tuning};
    game::VehicleStateUiHandler states;
    game::AlertCallbacks alerts;
    game::IBallGameModeModel football;
    std::vector<bool> reviveAnswers;
    // Stands for the field's side of the panel: it answers Red as the player's team and notes each
    // revive answer in order, true for accepted and false for refused.
    game::GameFieldCallbacks field{.Revive = [this](bool accepted) { reviveAnswers.push_back(accepted); },
                                   .getTeamType = [] { return game::TeamType::Red; },
                                   .alertCallbacks = alerts};
    game::BattleHud hud = game::BuildBattleHud(root);
    game::FootBallBattlePresenter presenter{hud.footballView, football};
    // Init gives back the callbacks through which a match talks to the panel. The tests call them
    // directly.
    game::InGameUiCallbacks& ui = hud.panel.Init(field, game::BuildUiAudio(root), {killLog, frags, states});
};

/// The winner banner and the results, on the shipped ladder.
class EndScreensFixture : public EngineTest {
protected:
    // One fixed name for the rivals, so that the rows of the leaderboard can be compared as plain
    // text.
    struct Names : game::INameManager {
        std::string GetRandomName() override { return "Rival"; }
        std::string GetRandomRepeatBotName() override { return "Rival"; }
        void OnReset() override {}
    };

    // Wires the screens first and loads afterwards, so that the load finds its listeners. The cups
    // go into the preferences before LoadData for the same reason: the leagues pick up their
    // starting count from this load.
    void LoadWithCups(int cups) {
        names.PlayerName.Set("Player");
        // The first callback counts requests for the menu, the second opens the results as the
        // banner's way onward.
        banner.Init([this] { ++menuRequests; }, [this] { results.Show(true, true); });
        results.Init(
            leagues.Init(analytics, save), [this] { ++menuRequests; }, [this] { ++adRequests; },
            [] { return game::GameScreen::EndGame; }, names);
        engine::Prefs().SetInt("Cups", cups);
        save.LoadData();
        leagues.OnDataLoaded();
    }

    // A match of six vehicles, in which the first three places earn the winner banner.
    static game::SoloMatchResult Solo(int place, game::GameMode mode = game::GameMode::SOLO) {
        game::SoloMatchResult result;
        result.gameMode = mode;
        result.place = place;
        result.playersCount = 6;
        result.needToShowWinlabel = place <= 3;
        return Paid(result);
    }
    static game::TeamMatchResult Sides(game::GameMode mode, game::TeamType team, bool isWin) {
        game::TeamMatchResult result;
        result.gameMode = mode;
        result.teamType = team;
        result.isWin = isWin;
        return Paid(result);
    }
    // Takes and returns the concrete result type, so that one set of rewards serves solo and team
    // results alike.
    template <typename Result>
    static Result Paid(Result result) {
        result.kills = 2;
        result.placeCoins = 100;
        result.killCoins = 40;
        // The sum of the two coin amounts above, 100 + 40. The cups add up in the same way, -5 for
        // the place and +2 for the kills, so the screens should total them as -3.
        result.totalReward = 140;
        result.cupsReward = {-5, 2};
        return result;
    }

    engine::Node& root = engine::SceneRoot();
    game::LocalizationManager& localization = game::BuildLocalization(root);
    engine::Node& screen = engine::kit::Screen(root, "end", game::canvases::screens);
    Names names;
    RecordedAnalytics analytics;
    game::SaveDataCallbacks save{{{game::ItemType::Body, "body"},
                                  {game::ItemType::Wheel, "wheel"},
                                  {game::ItemType::Canon, "canon"},
                                  {game::ItemType::Color, "color"}}};
    game::LeagueManager& leagues = game::BuildLeagueManager(root);
    game::FirstPlaceLabel& banner = game::BuildWinnerBanner(screen);
    game::ResultsGlobalPanel& results = game::BuildResultsPanel(screen);
    int menuRequests = 0;
    int adRequests = 0;
};

} // namespace test

/*
 * Plays the real game on a temporary device through lines of scenario text, and steps in through
 * the scene where such lines are not enough. `Device` parses the text and runs each step in its
 * session, and the tests then read the store, the scene or the events sent. They cover first-run
 * data, damaged data, a level that fails to load, delayed steps around a change of match, a
 * ceremony during a pause, and whether a seed repeats the same game.
 */
#include "app/game_manager.h"
#include "engine/platform/temporary_folder.h"
#include "engine/scene/asset_catalog.h"
#include "garage/leagues/league_manager.h"
#include "match/field_manager.h"
#include "playtest/checks.h"
#include "playtest/commands.h"
#include "playtest/session.h"
#include "scenes/world/levels.h"
#include "vehicles/vehicle.h"

#include <gmock/gmock.h>

#include <map>

// What the journeys cannot bring about or see from outside.
namespace game {
namespace {

using testing::ContainsRegex;

/// A device with an empty store, on which the real game is played by lines of a scenario.
class Device {
public:
    explicit Device(std::uint64_t seed = 1)
        : session({.seed = seed, .dataFolder = folder.Path()}, {1280, 720}) {}

    void Play(const std::string& lines) {
        std::istringstream text(lines);
        for (const playtest::Step& step : playtest::ParseScenario(text, JOURNEY_PARTS))
            playtest::Run(step, session);
    }

    std::string Stored(const std::string& key) { return playtest::Reading(session, "pref", key); }
    engine::Preferences& Store() { return session.Platform().Store(); }

    // Declared before `session`, which is given its path, and so also destroyed after it.
    engine::TemporaryFolder folder;
    playtest::Session session;
};

// Looked up at each call, because every launch builds the game anew. `at` throws when no game is
// running.
GameManager& Manager() {
    return *engine::SceneRoot().GetInChildren<GameManager>().at(0);
}

TEST(WholeGame, FirstRunWritesItsKeys) {
    Device device;
    // The game is killed in the middle of a match, so only what was written by then can be found.
    device.Play("launch \n tap accept \n event level_start \n wait 1 \n kill");

    const std::map<std::string, std::string> expected{
        {"lvl", "-1"},           {"coins", "0"},     {"sessionCount", "-1"}, {"RewardCoinsOpenCount", "0"},
        {"RateUsComplete", "0"}, {"Cups", "0"},      {"TeamMode", "0"},      {"MaxCups", "0"},
        {"controlType", "1"},    {"Vibration", "1"}, {"Sound", "1"},         {"freeRevive", "1"},
        {"privacy", "1"},        {"cons", "1"},      {"AdTicket", "none"},   {"SkillInventory", "none"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(device.Stored(key), value) << key;
    // The last digit of the seconds is left open, since some time passes between the launch and
    // the writing.
    for (const char* key : {"RewardCoinTime", "RewardResetCoinTime", "RateUsDelayTime"})
        EXPECT_THAT(device.Stored(key), ContainsRegex("^06/02/2025 12:00:0.$")) << key;
    EXPECT_THAT(device.Stored("ConsumableItems"), ContainsRegex("selecteditems.*scout.*roller.*popper"));
    EXPECT_TRUE(device.Store().IsInt("MaxLeague"));
}

// A start takes long, so each one tries a different kind of damage on every key. By the last, each key has
// had them all, and has once been left alone among damaged neighbours.
TEST(WholeGame, StartsAndPlaysWhateverIsDamagedInTheStore) {
    const std::vector<std::string> keys{"lvl",
                                        "coins",
                                        "sessionCount",
                                        "PlayerName",
                                        "TutorialCount",
                                        "LeagueTutorialShowed",
                                        "freeRevive",
                                        "RewardCoinTime",
                                        "RewardResetCoinTime",
                                        "RewardCoinsOpenCount",
                                        "ConsumableItems",
                                        "SkillInventory",
                                        "RateUsComplete",
                                        "RateUsDelayTime",
                                        "Cups",
                                        "TeamMode",
                                        "MaxLeague",
                                        "MaxCups",
                                        "controlType",
                                        "Vibration",
                                        "Sound",
                                        "Language",
                                        "upgradeTree",
                                        "FottBallLaunchTimer",
                                        "NewShopitems",
                                        "privacy",
                                        "cons",
                                        "conscmp",
                                        "local_app_id",
                                        "local_statistics_consent"};
    // Well-formed JSON with wrong contents: unknown ids, an upgrade level of 99, a negative entry,
    // and text in place of a time. It gets past the parser and tests what comes after. The single
    // quotes belong to the scenario and keep the value together as one argument.
    const std::string wrongInside = R"('{"cosumedItems": {"Body": ["?"]}, "selecteditems": {"Wheel": "?"},)"
                                    R"( "itemsUpgrades": {"scout": 99}, "unlockedItems": [7, -1, 2],)"
                                    R"( "SaveTime": "soon", "shopIds": ["?"], "missileEquipedId": "?"}')";
    const std::string leftAlone;
    const std::vector<std::string> damages{"-2147483648", "2147483647", "''",        "'{\"cut\": [1,'",
                                           "[[],null]",   "\xff\xfe",   wrongInside, leftAlone};
    // Given to a key on the turn when it is left alone. A key without an entry here is simply not
    // written on that turn.
    const std::map<std::string, std::string> sound{{"lvl", "7"},   {"coins", "1234"}, {"PlayerName", "Zed"},
                                                   {"Cups", "12"}, {"Sound", "0"},    {"controlType", "0"}};

    for (std::size_t round = 0; round < damages.size(); ++round) {
        SCOPED_TRACE(round);
        Device device;
        std::vector<std::string> intact;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // With eight entries, key 0 meets entry 0 in round 0 and entry 7, `leftAlone`, in
            // round 7. Key 3 starts at entry 3 and comes round to entry 0 in round 5, as (3 + 5) %
            // 8 is 0. A new kind of damage thus adds a round by itself.
            if (const std::string& damage = damages[(i + round) % damages.size()]; damage != leftAlone) {
                device.Play("set " + keys[i] + ' ' + damage);
            } else if (sound.contains(keys[i])) {
                device.Play("set " + keys[i] + ' ' + sound.at(keys[i]));
                intact.push_back(keys[i]);
            }
        }

        // The `tap?` form is for buttons that may not appear, as the damage decides which
        // questions are asked.
        device.Play("launch \n tap? accept 1 \n tap? cmp_allow 1 \n wait 2");
        // Damaged neighbours must not cause a good value to be reset. This is checked before the
        // match, which may change some of them itself.
        for (const std::string& key : intact)
            EXPECT_EQ(device.Stored(key), sound.at(key)) << key;
        // Without its level count the store starts in the tutorial; otherwise there is a lobby to leave.
        device.Play("tap? battle \n event level_start \n wait 3");
        device.Play(
            "tap settings \n tap give_up \n tap give_up_yes \n wait 4 \n tap? continue \n wait 2 \n quit");
    }
}

TEST(WholeGame, ALevelThatFailsToLoadFadesBackToTheLobby) {
    Device device;
    device.Play("include returning_player.play \n launch \n wait 1");
    engine::AssetCatalog& catalog = engine::AssetCatalog::Instance();
    int attempts = 0;
    // The catalogue is shared and this builder refers to a local variable, so it must be replaced
    // before the test returns. `RegisterLevels` does that below.
    catalog.Register("Level0", [&](Node&) {
        ++attempts;
        throw std::runtime_error("broken on purpose");
    });

    device.Play("tap battle \n wait 3 \n count fader 0 0 \n count ammo 0 0 \n tap garage \n tap back");
    // One tap makes one attempt; the failed load is not repeated on the way back to the lobby.
    EXPECT_EQ(attempts, 1);

    RegisterLevels(catalog);
    device.Play("tap battle \n include await_start.play \n hold move 1 0");
}

TEST(WholeGame, DelayedStepsOfOneMatchNeverFireInTheNext) {
    // Each entry starts something that would show up a little later. The map is sorted by name, so
    // the end screen is tried first.
    const std::map<std::string, Action> causes{
        {"the revive offer", [] { Manager().scene.Player.Die(true); }},
        {"the end screen", [] { Manager().scene.fieldManager.GiveUp(); }}};
    Device device;
    device.Play("include returning_player.play \n include best_gear.play \n launch \n tap battle");
    device.Play("include await_start.play");

    for (const auto& [step, cause] : causes) {
        SCOPED_TRACE(step);
        cause();
        // Long enough for the delayed step to be pending, but too short for it to have happened.
        device.Play("wait 0.2");
        // The old match is unloaded and a new one loaded with no frame between them, so a step
        // left over would fall due in the new match. The 3 seconds that follow give it time to
        // show itself.
        Manager().OnLoadTransition(true, GameMode::SOLO);
        Manager().OnLoadTransition(false, GameMode::SOLO);
        device.Play("event level_start \n wait 3 \n count revive 0 0 \n count end_screen 0 0");
        EXPECT_TRUE(Manager().scene.fieldManager.MatchIsStarted());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

// The ceremony covers the settings, so their pause cannot be ended before it is over.
TEST(WholeGame, ACeremonyPlaysToItsEndOverPausedSettings) {
    Device device;
    device.Play("include returning_player.play \n launch \n tap settings \n wait 1");
    // Enough cups for a promotion, added while the settings hold the game paused. The tap on
    // "done" can succeed only after the ceremony has played out.
    Manager().scene.leagueManager.AddCups(50);
    device.Play("count rank_ceremony 1 \n tap done \n tap garage");
}

/// The events of two matches with a restart between them, and where the player was as each was sent.
std::vector<std::string> Chronicle(std::uint64_t seed, bool draw) {
    Device device(seed);
    std::vector<std::string> lines;
    const engine::Object listener;
    device.session.onEventLine.Subscribe(listener, [&](const std::string& line) {
        // The position makes the record sensitive: a small difference in movement changes a line
        // even when the same events are sent in the same order.
        const Vec2 place = Manager().scene.Player.Position();
        lines.push_back(fmt::format("{} at {} {}", line, place.x, place.y));
    });
    device.Play("include returning_player.play");
    // Both modes run on one device, so the second launch starts from the store that the first
    // match left behind.
    for (const std::string mode : {"battle", "football"}) {
        device.Play("launch \n tap " + mode + "\n autopilot on \n wait 6");
        // Both branches resize there and back, which leaves the drawing of the picture as the only
        // difference between the two runs.
        if (draw)
            device.Play("resize 480x270 \n shot " + device.folder.Path() + "/match.png \n resize 1280x720");
        else
            device.Play("resize 480x270 \n resize 1280x720");
        // Optional taps, as the match may already have ended by itself.
        device.Play("wait 6 \n autopilot off \n tap? settings \n tap? give_up \n tap? give_up_yes");
        device.Play("event level_finish \n quit");
    }
    return lines;
}

TEST(WholeGame, TheSameSeedGivesTheSameGameWithOrWithoutDrawing) {
    const std::vector<std::string> first = Chronicle(1, false);
    EXPECT_EQ(Chronicle(1, true), first);
    // Another seed has to give another game. Without this, a record that ignored the seed would
    // pass the check above.
    EXPECT_NE(Chronicle(2, false), first);
}

} // namespace
} // namespace game

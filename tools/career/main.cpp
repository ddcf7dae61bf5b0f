/*
 * Runs many autopilot matches from the command line and prints tables of how they went. The survey
 * commands put a player at the start of each chosen division with bought gear and group the
 * matches by level; the ladder command follows fresh players upward and groups their matches by
 * division. The options are filled while the command line is parsed, and the chosen command runs
 * from its callback during that same parse. Problems on the way arrive as exceptions in main and
 * become the exit code.
 */
#include "career/gamer.h"
#include "career/shopping.h"
#include "engine/core/data.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <map>

namespace career {
namespace {

using game::GameMode;

struct Options {
    std::uint64_t seed = 1;
    int matches = 10;
    int careers = 1;
    std::vector<int> divisions;
};

constexpr int unlimitedGold = 100'000;
/// What a career gives in a league's first, second and third division.
constexpr int gearLevels[game::divisionsPerLeague] = {2, 3, 4};
constexpr int pitchesOfEachSize = 3;
// Ends a career that never reaches the top.
constexpr int mostMatchesInCareer = 400;

struct Division {
    std::string name;
    int firstCup;
};

// Adds up the cups, so each division starts where those before it end: sizes of 10, 20 and 30 give
// starts at 0, 10 and 30. The number in the name begins again at 1 in each league.
std::vector<Division> LoadLadder() {
    std::vector<Division> ladder;
    int cups = 0;
    for (const engine::Data& league : engine::Data::Load("data/leagues.json")["leagues"].Items()) {
        int number = 0;
        for (const engine::Data& division : league["divisions"].Items()) {
            ladder.push_back({fmt::format("{} {}", league["league"].Text(), ++number), cups});
            cups += division["cups"].Int();
        }
    }
    return ladder;
}

// Counts divisions from 0 across all leagues, in the order of the ladder: with three per league,
// league 2 and division 1 give 2 * 3 + 1 = 7.
int DivisionOf(const Gamer& gamer) {
    return gamer.Rank().league * game::divisionsPerLeague + gamer.Rank().devision;
}

void Print(const std::string& line) {
    fmt::print("{}\n", line);
    // Shows each row at once even when the output goes to a file or a pipe, as a run can take
    // long.
    std::fflush(stdout);
}

/// By level. Football draws its pitch, so it is played until each has had its share.
std::map<std::string, MatchRecords> PlayDivision(const Options& options, GameMode mode, int division) {
    const int cups = LoadLadder().at(division).firstCup;
    // Each division gets its own seed, so its matches are the same whether or not other divisions
    // are played.
    Gamer gamer(options.seed + division);
    gamer.Launch({{"lvl", 1}, {"sessionCount", 1}, {"cons", 1}, {"Cups", cups}, {"coins", unlimitedGold}});
    // Division 7 is the second of its league, as 7 % 3 = 1, and so gets gear level 3.
    BuyLeagueGear(gamer, gearLevels[division % game::divisionsPerLeague]);

    std::map<std::string, MatchRecords> levels;
    // With 10 matches asked for, football needs 30 that count. It ends only when three pitches
    // have 10 each, so a division must be able to draw three different ones.
    for (int left = options.matches * (mode == GameMode::FOOTBALL ? pitchesOfEachSize : 1); left > 0;) {
        // Sets the cups back before each match, so that earlier wins and losses cannot move the
        // player to another division.
        gamer.Launch({{"Cups", cups}});
        const MatchRecord match = gamer.Play(mode);
        // A match on a level that is already full is dropped and does not lower the number left.
        if (MatchRecords& matches = levels[match.level]; std::ssize(matches) < options.matches) {
            matches.push_back(match);
            --left;
        }
    }
    return levels;
}

void Survey(const Options& options, GameMode mode, const std::vector<int>& usualDivisions) {
    Print(TableHeading());
    MatchRecords all;
    for (const int division : options.divisions.empty() ? usualDivisions : options.divisions) {
        for (const auto& [level, matches] : PlayDivision(options, mode, division)) {
            Print(TableRow(level, matches));
            all.insert(all.end(), matches.begin(), matches.end());
        }
    }
    Print(TableRow("all", all));
}

/// Plays solo matches until the top division is reached, and adds each to the list of its division.
void PlayCareer(std::uint64_t seed, std::vector<MatchRecords>& divisions) {
    Gamer gamer(seed);
    gamer.Launch();
    int matches = 0, winsToPromotion = 0, shoppingTrips = 0, lastPurchase = 0, longestWait = 0;
    bool wasPromoted = false;
    // The last division is the goal, so no match is played in it and its list stays empty.
    while (DivisionOf(gamer) + 1 < std::ssize(divisions) && matches < mostMatchesInCareer) {
        // Chosen before the match, so a match that promotes the player still counts for the
        // division it was played in.
        MatchRecords& played = divisions[DivisionOf(gamer)];
        played.push_back(gamer.Play(GameMode::SOLO));
        ++matches;
        // Added before the flag is updated, so the promoting win itself counts. The flag stays set
        // even if the player later drops back.
        winsToPromotion += !wasPromoted && played.back().isWin;
        wasPromoted |= DivisionOf(gamer) > 0;
        // Measured before shopping, so the match just played is included: purchases after matches
        // 3 and 8 give waits of 3 and 5. A stretch at the end without a purchase counts too.
        longestWait = std::max(longestWait, matches - lastPurchase);
        if (GoShopping(gamer) > 0) {
            ++shoppingTrips;
            lastPurchase = matches;
        }
    }
    Print(fmt::format("seed {}: first promotion after {} wins; {} after {} matches; a purchase every {:.1f} "
                      "matches, at most {} apart",
                      seed, winsToPromotion, LoadLadder()[DivisionOf(gamer)].name, matches,
                      static_cast<float>(matches) / std::max(shoppingTrips, 1), longestWait));
}

void PlayCareers(const Options& options) {
    const std::vector<Division> ladder = LoadLadder();
    // Shared by all careers, so each row of the table sums over them.
    std::vector<MatchRecords> divisions(ladder.size());
    for (int career = 0; career < options.careers; ++career)
        PlayCareer(options.seed + career, divisions);
    Print(TableHeading());
    // Leaves out the top division, where careers stop.
    for (std::size_t i = 0; i + 1 < ladder.size(); ++i)
        Print(TableRow(ladder[i].name, divisions[i]));
}

void Describe(CLI::App& commandLine, Options& options) {
    commandLine.option_defaults()->always_capture_default();
    commandLine.require_subcommand(1);
    // Lets the seed be given after the name of a subcommand as well as before it.
    commandLine.fallthrough();
    commandLine.add_option("--seed", options.seed, "The same seed gives the same table");

    const auto addSurvey = [&](const char* name, const char* summary, GameMode mode, std::vector<int> usual) {
        CLI::App& survey = *commandLine.add_subcommand(name, summary);
        survey.add_option("--matches", options.matches, "On each level")->check(CLI::PositiveNumber);
        survey.add_option("DIVISION", options.divisions, "Only these, counted from 0")
            ->check(CLI::Range(0, 14));
        // The mode and the divisions are copied because they are gone when addSurvey returns, long
        // before the callback runs. The options are held by reference, as they are filled in later
        // and must outlive the parse.
        survey.callback([&options, mode, usual] { Survey(options, mode, usual); });
    };
    addSurvey("solo", "Solo matches on every level, with gear of its league", GameMode::SOLO,
              {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    addSurvey("team", "The same in team mode", GameMode::TEAM, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    addSurvey("football", "Matches on the small pitches and on the big ones", GameMode::FOOTBALL, {1, 10});

    CLI::App& ladder = *commandLine.add_subcommand("ladder", "From a fresh save to the top division");
    ladder.add_option("--careers", options.careers, "How many")->check(CLI::PositiveNumber);
    ladder.callback([&options] { PlayCareers(options); });
}

} // namespace
} // namespace career

int main(int argc, char** argv) {
    career::Options options;
    CLI::App commandLine("Lets the autopilot play the real game, and prints how its matches went.", "career");
    career::Describe(commandLine, options);
    try {
        commandLine.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as an exception, but with code 0, and so counts as
        // success. The library's other codes all become one failure code. This handler must stay
        // before the general one, which would catch these errors too.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "career: {}\n", error.what());
    }
    return EXIT_FAILURE;
}

/*
 * Sums up a group of match records as one row of fixed-width text, under a heading of the same
 * shape. Both functions fill one shared format string, so they must pass the same figures in the
 * same order. The row is worked out afresh from the records on each call.
 */
#include "career/match_record.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace career {
namespace {

/// How long a match is meant to be.
constexpr float shortestSeconds = 45;
// The heading spells these limits out as "45-150", so the text must change along with them.
constexpr float longestSeconds = 150;

constexpr const char* columns = "{:<20}{:>8}{:>6}{:>9}{:>10}{:>8}{:>8}{:>6}{:>6}{:>9}{:>7}{:>6}{:>6}{:>10}";

std::string Percent(float share) {
    return fmt::format("{:.0f}%", 100 * share);
}

} // namespace

std::string TableHeading() {
    return fmt::format(columns, "", "matches", "won", "seconds", "range", "45-150", "rocket", "sunk", "lost",
                       "crowded", "kills", "gold", "cups", "goals");
}

std::string TableRow(const std::string& name, const MatchRecords& matches) {
    // An empty group gets just its name, since the means would divide by zero and minmax needs at
    // least one element.
    if (matches.empty())
        return name;
    // Takes a pointer to a member or a lambda. A bool counts as 0 or 1, so three wins in four
    // matches give 0.75, shown as 75%.
    const auto mean = [&](auto figure) {
        float sum = 0;
        for (const MatchRecord& match : matches)
            sum += std::invoke(figure, match);
        return sum / matches.size();
    };
    const auto deathsBy = [&](Death cause) {
        return mean([=](const MatchRecord& match) { return match.deaths[static_cast<int>(cause)]; });
    };
    // Dividing one mean by another cancels the number of matches: means of 1.5, 0.5 and 0 become
    // 75%, 25% and 0%.
    const float deaths = deathsBy(Death::Rocket) + deathsBy(Death::Sunk) + deathsBy(Death::Lost);
    const auto shareOf = [&](Death cause) { return deaths > 0 ? Percent(deathsBy(cause) / deaths) : "-"; };
    const auto [shortest, longest] = std::ranges::minmax(matches, {}, &MatchRecord::seconds);
    const float inRange = mean([](const MatchRecord& match) {
        return match.seconds >= shortestSeconds && match.seconds <= longestSeconds;
    });
    const float goalsFor = mean(&MatchRecord::goalsFor), goalsAgainst = mean(&MatchRecord::goalsAgainst);

    return fmt::format(columns, name, matches.size(), Percent(mean(&MatchRecord::isWin)),
                       std::lround(mean(&MatchRecord::seconds)),
                       fmt::format("{:.0f}-{:.0f}", shortest.seconds, longest.seconds), Percent(inRange),
                       shareOf(Death::Rocket), shareOf(Death::Sunk), shareOf(Death::Lost),
                       Percent(mean(&MatchRecord::crowdedSeconds) / mean(&MatchRecord::seconds)),
                       fmt::format("{:.1f}", mean(&MatchRecord::kills)),
                       std::lround(mean(&MatchRecord::gold)), fmt::format("{:.1f}", mean(&MatchRecord::cups)),
                       goalsFor + goalsAgainst > 0 ? fmt::format("{:.1f}:{:.1f}", goalsFor, goalsAgainst)
                                                   : "-");
}

} // namespace career

/*
 * Lays out a league's divisions by cups and looks them up again; `GetTotalCap` must run before any
 * lookup.
 */
#include "garage/leagues/league.h"

namespace game {

int League::GetTotalCap(int startCap) {
    Log::Info("StartCap {}", startCap);
    leagueStartCap = leagueCap = startCap;
    for (Devision& division : devisions) {
        // From 100, caps of 50 and 70 give 100 to 150 and 150 to 220, and 220 is returned.
        division.devisionInfo = {leagueCap, leagueCap + division.cupsCap, division.cupsCap};
        leagueCap += division.cupsCap;
    }
    Log::Info("EndCap {}", leagueCap);
    return leagueCap;
}

int League::GetdevisionFromCups(int cups) const {
    for (int i = 0; i < std::ssize(devisions); ++i)
        if (cups < devisions[i].devisionInfo.totalCup)
            return i;
    return 0;
}

} // namespace game

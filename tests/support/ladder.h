#pragma once

#include "scenes/garage/ladder_file.h"

namespace test {

/// The cups at which a division of the shipped ladder begins, counting them from 0 through all leagues.
inline int CupsForDivision(int index) {
    int cups = 0;
    for (const game::League& league : game::LoadLadder())
        for (const game::Devision& division : league.devisions)
            if (index-- > 0)
                cups += division.cupsCap;
    return cups;
}

} // namespace test

/*
 * Derives a bot's odds and aim error from its difficulty; at 10, missCoef falls to 3.
 */
#include "match/bots/bot_setups.h"

namespace game {

void BotSetups::RecalculateDifficultValues(int d) {
    const auto level = static_cast<float>(d);
    difficult = d;
    chanceToChangeIsland = 10 - level;
    changeToStay = 8 - 0.6f * level;
    maxIgnoreJumpTime = 1;
    missCoef = 6 - 0.3f * level;
}

} // namespace game

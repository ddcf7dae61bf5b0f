/*
 * Rolls two separate chances against the division's percentages, each on its own countdown, and
 * leaves the outcomes in two public flags until the next roll.
 */
#include "match/bots/player_aim.h"

#include "match/bots/bot_setups.h"

namespace game {
namespace {

constexpr int percent = 100;

float RollPercent() {
    return static_cast<float>(Random().Int(0, percent));
}

} // namespace

void PlayerAim::SetUp(const BotSetups& setup) {
    const float chance = setup.leagueBotSetup.playerAimChance;
    // At 0 or less the player is ignored for good and at 100 or more never, so this countdown has
    // nothing to decide.
    noPlayerIgnore = chance <= 0 || chance >= percent;
    if (noPlayerIgnore) {
        isIgnorePlayer = chance <= 0;
    } else {
        curTimeForcePlayer = setup.timeForcePlayer;
        curTimeToIgnorePlayer = setup.refreshAimCheckTime;
    }
}

void PlayerAim::Update(const BotSetups& setup) {
    UpdateIgnorePlayer(setup);
    UpdateForceAimPlayer(setup);
}

void PlayerAim::UpdateIgnorePlayer(const BotSetups& setup) {
    if (noPlayerIgnore)
        return;
    curTimeToIgnorePlayer -= Time::Delta();
    if (curTimeToIgnorePlayer <= 0) {
        curTimeToIgnorePlayer = setup.refreshAimCheckTime;
        // With a chance of 30, a roll of 31 spares the player and a roll of 30 does not.
        isIgnorePlayer = setup.leagueBotSetup.playerAimChance < RollPercent();
    }
}

void PlayerAim::UpdateForceAimPlayer(const BotSetups& setup) {
    const float chance = setup.leagueBotSetup.onlyPlayerAimChance;
    if (chance <= 0)
        return;
    curTimeForcePlayer -= Time::Delta();
    if (curTimeForcePlayer <= 0) {
        curTimeForcePlayer = setup.timeForcePlayer;
        forceFireToEnemy = chance > RollPercent();
    }
}

} // namespace game

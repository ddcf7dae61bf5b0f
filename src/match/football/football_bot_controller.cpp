/*
 * Points a bot at whatever the target getter finds nearest and lets it leap there when a roll
 * allows.
 */
#include "match/football/football_bot_controller.h"

#include "match/football/football_target_getter.h"

namespace game {
namespace {

constexpr int jumpsInTen = 6;

} // namespace

void FootBallBotController::CheckTarget() {
    target = targetGetter->GetnearestTarget(GetNode());
}

bool FootBallBotController::CheckFireToBall() {
    if (ignorefire || RollTen() >= jumpsInTen || !target)
        return false;
    // The distance limit holds only on the ground; in the air it leaps from any range.
    if (ground && TargetDistance() > ballJumpDistance)
        return false;
    return Leap(TargetPosition() - Position());
}

} // namespace game

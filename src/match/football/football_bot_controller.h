#pragma once

#include "match/bots/bot_controller.h"

namespace game {

class ITargetGetter;

/// A bot that chases the ball instead of other vehicles, and rocket-jumps at it whenever it can.
class FootBallBotController : public BotController {
public:
    /// On the ground it jumps at a ball no farther than `ballJumpDistance`.
    FootBallBotController(const ControllerRig& rig, const BotSetups& botSetup, float ballJumpDistance)
        : BotController(rig, botSetup), ballJumpDistance(ballJumpDistance) {}

    /// To be set before its first frame.
    const ITargetGetter* targetGetter = nullptr;

private:
    void CheckTarget() override;
    bool TryLunge() override { return CheckFireToBall(); }

    bool CheckFireToBall();

    float ballJumpDistance;
};

} // namespace game

#pragma once

#include "contracts/field_callbacks.h"

namespace game {

/// The ball, as something for bots to chase. Physics alone moves it.
class FootBall : public engine::Component, public IGroundedTarget {
public:
    Node& TargetNode() const override { return GetNode(); }
    Ground* GetGround() const override { return nullptr; }
    bool IsDead() const override { return false; }
    bool IsPlayer() const override { return false; }
};

using FootBallTemplate = std::function<FootBall&(Node& parent)>;

} // namespace game

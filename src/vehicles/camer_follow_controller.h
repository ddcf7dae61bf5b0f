#pragma once

#include "contracts/common.h"

namespace game {

/// Keeps the camera on the player's vehicle.
class CamerFollowController : public engine::Component {
public:
    CamerFollowController(Node& target, Vec2 offset) : target(target), offset(offset) {}

    void Update() override {
        if (IsListening)
            GetNode().SetPosition(target.Position() + offset);
    }

    bool IsListening = false;

private:
    Node& target;
    Vec2 offset;
};

} // namespace game

#pragma once

#include "contracts/common.h"
#include "terrain/polygon/shovel.h"

#include <queue>

namespace game {

/// Digs holes one per frame, so that a salvo never stalls a frame.
class ShovelBehaviour : public engine::Component {
public:
    /// The shovel has to move with this component's node.
    explicit ShovelBehaviour(Mirthwell::Gorsefield::Shovel& shovel) : shovel(shovel) {}

    /// Digs at the current position: at once when idle, otherwise in turn.
    void Dig(float radius);
    /// Digs at once, with the radius of the last dig.
    void Dig() { shovel.Dig(); }

private:
    struct Request {
        Vec2 position;
        float radius;
    };

    Task<> ProcessQueue();

    Mirthwell::Gorsefield::Shovel& shovel;
    std::queue<Request> digQueue;
    bool isProcessingQueue = false;
};

} // namespace game

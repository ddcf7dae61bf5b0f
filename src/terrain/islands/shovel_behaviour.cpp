/*
 * Queues digs and works them off in one routine, a frame apart.
 */
#include "terrain/islands/shovel_behaviour.h"

namespace game {

void ShovelBehaviour::Dig(float radius) {
    digQueue.push({GetNode().Position(), radius});
    if (!isProcessingQueue)
        engine::StartRoutine(*this, ProcessQueue());
}

Task<> ShovelBehaviour::ProcessQueue() {
    isProcessingQueue = true;
    while (!digQueue.empty()) {
        // The node may have moved since the request, so it returns to the recorded position before
        // the shovel digs.
        GetNode().SetPosition(digQueue.front().position);
        shovel.radius = digQueue.front().radius;
        digQueue.pop();
        shovel.Dig();
        co_await engine::NextFrame();
    }
    isProcessingQueue = false;
}

} // namespace game

/*
 * Turns contacts with a goal's collider into OnGoal, feeding both the solid and the trigger event
 * through one layer check.
 */
#include "match/football/football_gate.h"

#include "engine/physics/collider.h"

namespace game {

FootBallGate::FootBallGate(engine::Collider& collider, TeamType teamType, int ballLayer)
    : teamType(teamType), ballLayer(ballLayer) {
    collider.onCollisionEnter.Subscribe(
        *this, [this](const engine::Collision& collision) { OnTouch(collision.other, "GOAL Collider"); });
    collider.onTriggerEnter.Subscribe(*this,
                                      [this](engine::Collider& other) { OnTouch(other, "GOAL Trigger"); });
}

void FootBallGate::OnTouch(const engine::Collider& other, const char* logLine) {
    // Things on other layers may touch the goal without scoring.
    if (other.GetNode().Layer() != ballLayer)
        return;
    Log::Info("{}", logLine);
    OnGoal.Raise(teamType);
}

} // namespace game

#include "match/football/football_target_getter.h"

namespace game {

IGroundedTarget* FootballTargetGetter::GetnearestTarget(const Node& from) const {
    IGroundedTarget* nearest = nullptr;
    float nearestDistance = engine::infinity;
    for (const Ref<IGroundedTarget>& target : targets) {
        // The last match's ball stays on the list until the next kick-off.
        if (!target)
            continue;
        const float distance = Distance(from.Position(), target->TargetNode().Position());
        if (distance < nearestDistance) {
            nearest = target.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace game

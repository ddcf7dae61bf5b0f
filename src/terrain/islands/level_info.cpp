/*
 * Uses up a level's spawn points and props: both lists only shrink here.
 */
#include "terrain/islands/level_info.h"

#include <stdexcept>

namespace game {
namespace {

/// A prop this close to a crater's rim would hang over it.
constexpr float propMargin = 1;

} // namespace

Vec2 LevelInfo::GetRandomSpawnPoint() {
    if (spawnPoints.empty())
        throw std::runtime_error("the level has no spawn point left");
    // The upper bound has to be exclusive, since an index equal to the size would be past the end.
    const int index = tutorialLevel ? 0 : Random().Int(0, static_cast<int>(spawnPoints.size()));
    const Vec2 point = spawnPoints[index];
    spawnPoints.erase(spawnPoints.begin() + index);
    return point;
}

void LevelInfo::UpdateProps(Vec2 pos, float radius) {
    for (Ref<PropObject>& prop : props)
        if (prop && Distance(prop->GetNode().Position(), pos) <= radius + propMargin) {
            prop->GetNode().SetActive(false);
            prop = nullptr;
        }
    // Erased after the loop, because erasing inside it would invalidate its iterators.
    std::erase_if(props, [](const Ref<PropObject>& prop) { return !prop; });
}

} // namespace game

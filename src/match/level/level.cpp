/*
 * Raises a running level's water and rebuilds the level's contents for its designer. The lists in
 * `levelInfo` link the tools: the collecting methods fill them from the node tree, and generating
 * walks the islands listed there, so the islands have to be collected first.
 */
#include "match/level/level.h"

namespace game {

Level::Level(std::unique_ptr<LevelInfo> levelInfo, Settings settings)
    : levelInfo(std::move(levelInfo)), settings(std::move(settings)) {}

void Level::UpdateLevel() {
    Node& water = *levelInfo->water;
    // The step is scaled by the frame's time: a speed of 0.5 over a frame of 0.02 seconds lifts
    // the water by 0.01.
    water.SetPosition(water.Position() + Vec2{0, settings.waterSpeed * Time::Delta()});
}

void Level::CollectGrounds() {
    const std::vector<Ground*> found = GetNode().GetInChildren<Ground>();
    levelInfo->grounds.assign(found.begin(), found.end());
}

void Level::CollectProps() {
    const std::vector<PropObject*> found = GetNode().GetInChildren<PropObject>();
    levelInfo->props.assign(found.begin(), found.end());
}

void Level::Generate() {
    // An entry may be null, so each is checked before its node is destroyed.
    for (const Ref<PropObject>& prop : levelInfo->props)
        if (prop)
            prop->GetNode().Destroy();
    levelInfo->props.clear();

    const Ground::PropPlan plan{.templates = settings.propTemplates,
                                .levelProps = levelInfo->props,
                                .parent = settings.propsContainer,
                                .color = levelInfo->groundColor,
                                .minDistance = levelInfo->minPropsDistance};
    std::vector<Vec2> spawnPoints;
    for (const Ref<Ground>& ground : levelInfo->grounds) {
        const std::vector<Vec2> points = ground->EditorInit(levelInfo->water->Position().y, plan);
        spawnPoints.insert(spawnPoints.end(), points.begin(), points.end());
    }
    // A tutorial level keeps the spawn points it already has, though its props are replaced like
    // the others.
    if (!levelInfo->tutorialLevel)
        levelInfo->spawnPoints = std::move(spawnPoints);
}

void Level::TintProps() {
    for (const Ref<PropObject>& prop : levelInfo->props)
        prop->SetColor(levelInfo->groundColor);
}

Vec2 FootballLevelInfo::GetTeamSpawnPoint(TeamType team) const {
    // Any team other than `Red` gets a point from the blue list.
    const std::vector<Vec2>& points = team == TeamType::Red ? spawnPointsRed : spawnPointsBlue;
    return points.at(Random().Int(0, static_cast<int>(points.size())));
}

} // namespace game

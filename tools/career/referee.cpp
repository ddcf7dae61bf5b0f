/*
 * Fills in a match record while the match is played. Events bring the verdict, the rewards and the
 * goals, while the regular calls to Watch add up time, deaths and crowding. Timing starts with the
 * first call that finds the match started and the player listening, which also fixes the level's
 * name and the vehicles to follow.
 */
#include "career/referee.h"

#include "app/scene_objects.h"
#include "match/field_manager.h"
#include "match/football/football_game_mode.h"
#include "match/level/level.h"
#include "vehicles/vehicle.h"

#include <algorithm>

namespace career {
namespace {

using namespace game;

constexpr float vehicleLength = 3;

Death CauseOf(const Vehicle& victim) {
    // Drowning is settled first. A drowned vehicle counts as sunk only when a hit came before and
    // the last damage was not its own.
    if (!victim.isDrown)
        return victim.CurrentStats().hp <= 0 ? Death::Rocket : Death::Lost;
    const PlayerInfoPtr& shooter = victim.lastDamageInitiator;
    const bool wasThrown = victim.drownAfterhit && shooter && shooter->id != victim.playerInfo->id;
    return wasThrown ? Death::Sunk : Death::Lost;
}

} // namespace

Referee::Referee(const SceneObjects& scene) : scene(scene) {
    scene.fieldManager.OnGameOverEv.Subscribe(*this, [this](const MatchResultsPtr& results, bool isWin) {
        record.isWin = isWin;
        record.gold = results->totalReward;
        record.cups = results->cupsReward.totalCups;
        record.kills = results->kills;
        hasVerdict = true;
    });
    // The score replaces the earlier one and is not added to it.
    scene.footBallGameMode.OnGoalScored.Subscribe(*this, [this](TeamType team, int score) {
        (team == this->scene.footBallGameMode.GetPlayerTeam() ? record.goalsFor : record.goalsAgainst) =
            score;
    });
}

bool Referee::IsPlayerInPlay() const {
    return scene.fieldManager.MatchIsStarted() && !scene.Player.IsDead();
}

void Referee::Watch() {
    if (record.level.empty()) {
        if (!scene.fieldManager.MatchIsStarted() || !scene.Player.isListening)
            return;
        record.level = engine::SceneRoot().GetInChildren<Level>().at(0)->GetNode().name;
        for (Vehicle* vehicle : engine::SceneRoot().GetInChildren<Vehicle>())
            living.push_back(vehicle);
    }
    record.seconds += Time::Delta();
    // Removing a dead vehicle in the same pass keeps it from being counted twice. Emptied
    // references go as well, so the crowding test below can follow those that remain.
    std::erase_if(living, [this](const Ref<Vehicle>& vehicle) {
        if (vehicle && vehicle->IsDead())
            ++record.deaths[static_cast<int>(CauseOf(*vehicle))];
        return !vehicle || vehicle->IsDead();
    });
    const auto crowdsPlayer = [this](const Ref<Vehicle>& other) {
        return !other->isPlayer && Distance(other->Position(), scene.Player.Position()) < vehicleLength;
    };
    if (std::ranges::any_of(living, crowdsPlayer))
        record.crowdedSeconds += Time::Delta();
}

} // namespace career

#pragma once

#include "career/match_record.h"
#include "contracts/game_mode.h"

namespace game {
struct SceneObjects;
class Vehicle;
} // namespace game

namespace career {

/// Takes notes on the next match, up to the player's result.
class Referee : public engine::Object {
public:
    explicit Referee(const game::SceneObjects& scene);

    /// Once a frame.
    void Watch();

    bool IsPlayerInPlay() const;
    bool HasVerdict() const { return hasVerdict; }
    const MatchRecord& Record() const { return record; }

private:
    const game::SceneObjects& scene;
    std::vector<engine::Ref<game::Vehicle>> living;
    MatchRecord record;
    bool hasVerdict = false;
};

} // namespace career

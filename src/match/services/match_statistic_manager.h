#pragma once

#include "contracts/common.h"

namespace game {

class SaveDataCallbacks;

/// The match clock.
class IMatchStatisticManager : public IResetable {
public:
    /// In seconds.
    virtual float MatchTime() const = 0;
    /// Whether the player has never finished a match.
    virtual bool IsFirstMatch() const = 0;
    /// Once a frame.
    virtual void UpdateMatchTime() = 0;
};

class MatchStatisticManager : public IMatchStatisticManager {
public:
    explicit MatchStatisticManager(const SaveDataCallbacks& saveDataCallbacks)
        : saveDataCallbacks(saveDataCallbacks) {}

    float MatchTime() const override { return matchTime; }
    bool IsFirstMatch() const override;
    void UpdateMatchTime() override { matchTime += Time::Delta(); }
    void OnReset() override { matchTime = 0; }

private:
    const SaveDataCallbacks& saveDataCallbacks;
    float matchTime = 0;
};

} // namespace game

#pragma once

#include "contracts/ads.h"
#include "contracts/game_mode.h"
#include "contracts/progress.h"

namespace game {

struct FootBallTimerSaveInfo;

/// Starts football for free once in ten minutes, and for a rewarded ad in between. Its node must stay active,
/// as the countdown runs during matches too.
class FootBallLauncherManager : public engine::Component, public IFootBallCountDownManager {
public:
    void Init(const FootBallTimerSaveInfo& savedInfo, MediationCallbacks& mediation,
              IGameModeStarter& starter);

    void Lock() override;
    float Timer() const override { return static_cast<float>(timer); }
    bool IsUnlocked() const override { return isUnlocked; }
    void StartFootballGame() override;
    engine::DateTime TimerStartDateTime() const override { return timerStart; }

    void Update() override;

private:
    void OnAdClosed(bool watched, RewardedAdType type);
    /// Unlocks at 0.
    void SetTimer(double seconds);
    void SetUnlocked(bool val);

    MediationCallbacks* mediationCallbacks = nullptr;
    IGameModeStarter* gameModeStarter = nullptr;
    bool isUnlocked = false;
    /// A float would drift over the 36,000 frames of a countdown.
    double timer = 0;
    engine::DateTime timerStart = engine::earliestDateTime;
};

} // namespace game

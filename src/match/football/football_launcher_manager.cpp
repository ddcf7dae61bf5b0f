/*
 * Starts football matches and keeps the countdown between the free ones. Init restores the saved
 * timer, Update counts it down and SetTimer unlocks at 0. StartFootballGame uses up the unlock and
 * begins a new countdown through Lock; while locked it shows a rewarded ad instead, and OnAdClosed
 * starts the match if that was watched.
 */
#include "match/football/football_launcher_manager.h"

#include "engine/platform/platform.h"
#include "shell/save/save_records.h"

#include <algorithm>

namespace game {
namespace {

constexpr float countDown = FootBallTimerSaveInfo::cooldownSeconds;

} // namespace

void FootBallLauncherManager::Init(const FootBallTimerSaveInfo& savedInfo, MediationCallbacks& mediation,
                                   IGameModeStarter& starter) {
    mediationCallbacks = &mediation;
    gameModeStarter = &starter;
    timerStart = savedInfo.SaveTimeDateTime;
    SetTimer(savedInfo.LaunchTimer);
    mediation.SubscribeOnAdClosed(*this, std::bind_front(&FootBallLauncherManager::OnAdClosed, this));
}

void FootBallLauncherManager::OnAdClosed(bool watched, RewardedAdType type) {
    // A match earned by an ad leaves the countdown as it is.
    if (watched && type == RewardedAdType::LaunchRocketBall)
        gameModeStarter->StartGame(GameMode::FOOTBALL);
}

void FootBallLauncherManager::StartFootballGame() {
    if (isUnlocked) {
        gameModeStarter->StartGame(GameMode::FOOTBALL);
        Lock();
    } else {
        mediationCallbacks->ShowReward(PLACEMENT_TYPE::LaunchRocketBall, RewardedAdType::LaunchRocketBall);
    }
}

void FootBallLauncherManager::Lock() {
    timerStart = engine::Platform::Instance().UtcNow();
    SetTimer(countDown);
    SetUnlocked(false);
}

void FootBallLauncherManager::Update() {
    if (timer > 0)
        SetTimer(timer - Time::Delta());
}

void FootBallLauncherManager::SetTimer(double seconds) {
    // The clamp lets the last step land exactly on 0, which the comparison below relies on, and
    // pulls a saved value into range.
    timer = std::clamp<double>(seconds, 0, countDown);
    OnTimerChanged.Raise(Timer());
    if (timer == 0)
        SetUnlocked(true);
}

void FootBallLauncherManager::SetUnlocked(bool val) {
    isUnlocked = val;
    OnUnlocked.Raise(val);
}

} // namespace game

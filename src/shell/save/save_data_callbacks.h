#pragma once

#include "contracts/common.h"
#include "contracts/currency.h"
#include "contracts/settings.h"
#include "engine/core/date_time.h"
#include "shell/save/save_records.h"
#include "shell/save/skin_data.h"

#include <optional>
#include <string>

namespace game {

// The save objects of the preference layer. Each holds zeros until its `LoadData`; every setter writes its
// key at once.

/// The timers of the free-gold reward, in local time.
class RewardSaveCallbacks {
public:
    void LoadData();

    engine::DateTime RewardTime() const { return rewardTime; }
    engine::DateTime RewardResetTime() const { return rewardResetTime; }
    int RewardCoinsOpenCount() const { return rewardCoinsOpenCount; }

    void SetRewardTime(engine::DateTime value);
    void SetRewardResetTime(engine::DateTime value);
    void SetRewardCoinsOpenCount(int value);

private:
    engine::DateTime rewardTime = engine::earliestDateTime;
    engine::DateTime rewardResetTime = engine::earliestDateTime;
    int rewardCoinsOpenCount = 0;
};

/// The player's progress.
class GamePlaySaveCallbacks {
public:
    /// The `TutorialCount` of a finished menu tutorial.
    static constexpr int tutorialDone = 10;

    void LoadData();
    /// After everybody has heard that the data is loaded.
    void PostLoadData();

    /// Matches won; -1 until the tutorial match is.
    int Lvl() const { return lvl; }
    int Coins() const { return coins; }
    int SessionCount() const { return sessionCount; }
    int AdTicket() const { return adTicket; }
    const std::string& PlayerName() const { return playerName; }
    int FreeRevive() const { return freeRevive; }
    int TutorialCount() const { return tutorialCount; }
    int LeagueTutorialShowed() const { return leagueTutorialShowed; }

    void SetLvl(int value);
    void SetCoins(int value);
    void SetSessionCount(int value);
    void SetAdTicket(int value);
    void SetPlayerName(std::string value);
    void SetFreeRevive(int value);
    void SetTutorialCount(int value);
    void SetLeagueTutorialShowed(int value);

    /// Mirrors the wallet.
    void SaveCurrency(CurrencyType type, int value);
    void AddSessionCount();
    /// The free revive ends with the second session.
    void UpdteReviveInfo();

    RewardSaveCallbacks rewardSaveCallbacks;
    Event<int> onSessionCountChange;

private:
    int lvl = 0;
    int coins = 0;
    int sessionCount = 0;
    int adTicket = 0;
    std::string playerName;
    int freeRevive = 0;
    int tutorialCount = 0;
    int leagueTutorialShowed = 0;
};

/// The settings. Every setter raises its event, changed or not.
class SetupSaveCallbacks {
public:
    void LoadData();

    JoysticMode ControlType() const { return controlType; }
    int Vibration() const { return vibration; }
    int Sound() const { return sound; }

    void SetControlType(JoysticMode value);
    void SetVibration(int value);
    void SetSound(int value);

    Event<bool> onVibrationChange;
    Event<bool> onSoundChange;
    Event<JoysticMode> onJoystickChange;

private:
    JoysticMode controlType = JoysticMode::OneAxis;
    int vibration = 0;
    int sound = 0;
};

/// Owns the garage record.
class SkinSaveCallbacks : public engine::Object {
public:
    explicit SkinSaveCallbacks(DefaultParts defaulSkins) : defaulSkins(std::move(defaulSkins)) {}

    void LoadData();
    void SaveSkinData() const;
    void CreateSkinData();
    /// Lets parts be upgraded by an ad again.
    void RefreshOnSessionCount(int sessionCount);

    SkinData skinData;
    const DefaultParts defaulSkins;

private:
    bool onDataLoaded = false;
};

class LeagueSaveCallbacks {
public:
    void LoadData();

    int PlayerCups() const { return playerCups; }
    int UnlockTeamMode() const { return unlockTeamMode; }
    /// -1 until it is known.
    int MaxLeague() const { return maxLeague; }
    int MaxPlayerCups() const { return maxPlayerCups; }

    void SetPlayerCups(int value);
    void SetUnlockTeamMode(int value);
    void SetMaxLeague(int value);
    void SetMaxPlayerCups(int value);

private:
    int playerCups = 0;
    int unlockTeamMode = 0;
    int maxLeague = 0;
    int maxPlayerCups = 0;
};

class RateUsSaveCallbacks {
public:
    void LoadData();

    int RateUsComplete() const { return rateUsComplete; }
    /// In local time.
    engine::DateTime RateUsDelayTime() const { return rateUsDelayTime; }

    void SetRateUsComplete(int value);
    void SetRateUsDelayTime(engine::DateTime value);

private:
    int rateUsComplete = 0;
    engine::DateTime rateUsDelayTime = engine::earliestDateTime;
};

/// The hub of the preference layer, which most managers receive.
struct SaveDataCallbacks {
    explicit SaveDataCallbacks(DefaultParts defaulSkins);

    void LoadData();

    GamePlaySaveCallbacks gamePlaySaveCallbacks;
    SetupSaveCallbacks setupSaveCallbacks;
    SkinSaveCallbacks skinSaveCallbacks;
    LeagueSaveCallbacks leagueSaveCallbacks;
    RateUsSaveCallbacks rateSaveCallbacks;
    std::optional<SkillInventoryData> skillInventoryData;
};

} // namespace game

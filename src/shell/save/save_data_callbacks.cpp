#include "shell/save/save_data_callbacks.h"

#include "engine/platform/preferences.h"
#include "shell/save/data_serializer.h"
#include "shell/save/stored_values.h"

namespace game {

namespace {

using engine::Prefs;

namespace keys {
constexpr const char* lvl = "lvl";
constexpr const char* coins = "coins";
constexpr const char* sessionCount = "sessionCount";
constexpr const char* adTicket = "AdTicket";
constexpr const char* playerName = "PlayerName";
constexpr const char* freeRevive = "freeRevive";
constexpr const char* tutorialCount = "TutorialCount";
constexpr const char* leagueTutorialShowed = "LeagueTutorialShowed";
constexpr const char* rewardTime = "RewardCoinTime";
constexpr const char* rewardResetTime = "RewardResetCoinTime";
constexpr const char* rewardCoinsOpenCount = "RewardCoinsOpenCount";
constexpr const char* controlType = "controlType";
constexpr const char* vibration = "Vibration";
constexpr const char* sound = "Sound";
constexpr const char* playerCups = "Cups";
constexpr const char* unlockTeamMode = "TeamMode";
constexpr const char* maxLeague = "MaxLeague";
constexpr const char* maxPlayerCups = "MaxCups";
constexpr const char* rateUsComplete = "RateUsComplete";
constexpr const char* rateUsDelayTime = "RateUsDelayTime";
constexpr const char* skinData = "ConsumableItems";
} // namespace keys

constexpr int none = -1;

} // namespace

void RewardSaveCallbacks::LoadData() {
    rewardResetTime = LoadDate(keys::rewardResetTime);
    SetRewardCoinsOpenCount(LoadInt(keys::rewardCoinsOpenCount, 0));
    rewardTime = LoadDate(keys::rewardTime);
}

void RewardSaveCallbacks::SetRewardTime(engine::DateTime value) {
    rewardTime = value;
    StoreDate(keys::rewardTime, value);
}

void RewardSaveCallbacks::SetRewardResetTime(engine::DateTime value) {
    rewardResetTime = value;
    StoreDate(keys::rewardResetTime, value);
}

void RewardSaveCallbacks::SetRewardCoinsOpenCount(int value) {
    rewardCoinsOpenCount = value;
    Prefs().SetInt(keys::rewardCoinsOpenCount, value);
}

void GamePlaySaveCallbacks::LoadData() {
    SetLvl(LoadInt(keys::lvl, none, none));
    playerName = LoadText(keys::playerName, "Player");
    SetCoins(LoadInt(keys::coins, 0, 0, std::numeric_limits<int>::max()));
    tutorialCount = LoadInt(keys::tutorialCount, 0, 0, tutorialDone);
    // Stores from before sessions were counted have only the level to go by.
    SetSessionCount(LoadInt(keys::sessionCount, lvl, none));
    leagueTutorialShowed = LoadInt(keys::leagueTutorialShowed, 0, 0, 1);
    if (sessionCount > 0 && tutorialCount == 0)
        SetTutorialCount(tutorialDone);
    rewardSaveCallbacks.LoadData();
}

void GamePlaySaveCallbacks::PostLoadData() {
    SetFreeRevive(LoadInt(keys::freeRevive, 1, 0, 1));
    UpdteReviveInfo();
}

void GamePlaySaveCallbacks::SetLvl(int value) {
    lvl = value;
    Prefs().SetInt(keys::lvl, value);
}

void GamePlaySaveCallbacks::SetCoins(int value) {
    coins = value;
    Prefs().SetInt(keys::coins, value);
}

void GamePlaySaveCallbacks::SetSessionCount(int value) {
    sessionCount = value;
    Prefs().SetInt(keys::sessionCount, value);
    onSessionCountChange.Raise(value);
}

void GamePlaySaveCallbacks::SetAdTicket(int value) {
    adTicket = value;
    Prefs().SetInt(keys::adTicket, value);
}

void GamePlaySaveCallbacks::SetPlayerName(std::string value) {
    playerName = std::move(value);
    Prefs().SetString(keys::playerName, playerName);
}

void GamePlaySaveCallbacks::SetFreeRevive(int value) {
    freeRevive = value;
    Prefs().SetInt(keys::freeRevive, value);
}

void GamePlaySaveCallbacks::SetTutorialCount(int value) {
    tutorialCount = value;
    Prefs().SetInt(keys::tutorialCount, value);
}

void GamePlaySaveCallbacks::SetLeagueTutorialShowed(int value) {
    leagueTutorialShowed = value;
    Prefs().SetInt(keys::leagueTutorialShowed, value);
}

void GamePlaySaveCallbacks::SaveCurrency(CurrencyType type, int value) {
    if (type == CurrencyType::AdTicket)
        SetAdTicket(value);
    else if (type == CurrencyType::Gold)
        SetCoins(value);
}

void GamePlaySaveCallbacks::AddSessionCount() {
    SetSessionCount(sessionCount + 1);
    UpdteReviveInfo();
}

void GamePlaySaveCallbacks::UpdteReviveInfo() {
    if (sessionCount > 1 && freeRevive != 0)
        SetFreeRevive(0);
}

void SetupSaveCallbacks::LoadData() {
    const int joystick = static_cast<int>(JoysticMode::Joystick);
    const JoysticMode stored{LoadInt(keys::controlType, joystick, none)};
    SetControlType(NameOf(stored).empty() ? JoysticMode::Joystick : stored);
    SetVibration(LoadInt(keys::vibration, 1, 0, 1));
    SetSound(LoadInt(keys::sound, 1, 0, 1));
}

void SetupSaveCallbacks::SetControlType(JoysticMode value) {
    controlType = value;
    Prefs().SetInt(keys::controlType, static_cast<int>(value));
    onJoystickChange.Raise(value);
}

void SetupSaveCallbacks::SetVibration(int value) {
    vibration = value;
    Prefs().SetInt(keys::vibration, value);
    onVibrationChange.Raise(value > 0);
}

void SetupSaveCallbacks::SetSound(int value) {
    sound = value;
    Prefs().SetInt(keys::sound, value);
    onSoundChange.Raise(value > 0);
}

void SkinSaveCallbacks::LoadData() {
    if (auto stored = ReadRecord<SkinData>(keys::skinData, LoadText(keys::skinData))) {
        skinData = std::move(*stored);
        skinData.Repair(defaulSkins);
    } else {
        CreateSkinData();
    }
}

void SkinSaveCallbacks::SaveSkinData() const {
    Prefs().SetString(keys::skinData, DataSerializer<SkinData>().Serialize(skinData));
}

void SkinSaveCallbacks::CreateSkinData() {
    Log::Info("CREATE SKIN");
    skinData = SkinData(defaulSkins);
    SaveSkinData();
}

void SkinSaveCallbacks::RefreshOnSessionCount(int sessionCount) {
    // The first call comes from the load itself, before the record has been read.
    if (!std::exchange(onDataLoaded, true))
        return;
    Log::Info("SES{}", sessionCount);
    if (skinData.ClearRewardedUpgradeList())
        SaveSkinData();
}

void LeagueSaveCallbacks::LoadData() {
    SetPlayerCups(LoadInt(keys::playerCups, 0));
    SetUnlockTeamMode(LoadInt(keys::unlockTeamMode, 0, 0, 1));
    SetMaxLeague(LoadInt(keys::maxLeague, none, none, static_cast<int>(LeagueType::Platinum)));
    SetMaxPlayerCups(LoadInt(keys::maxPlayerCups, 0, playerCups));
}

void LeagueSaveCallbacks::SetPlayerCups(int value) {
    playerCups = value;
    Prefs().SetInt(keys::playerCups, value);
}

void LeagueSaveCallbacks::SetUnlockTeamMode(int value) {
    unlockTeamMode = value;
    Prefs().SetInt(keys::unlockTeamMode, value);
}

void LeagueSaveCallbacks::SetMaxLeague(int value) {
    maxLeague = value;
    Prefs().SetInt(keys::maxLeague, value);
}

void LeagueSaveCallbacks::SetMaxPlayerCups(int value) {
    maxPlayerCups = value;
    Prefs().SetInt(keys::maxPlayerCups, value);
}

void RateUsSaveCallbacks::LoadData() {
    SetRateUsComplete(LoadInt(keys::rateUsComplete, 0, 0, 1));
    rateUsDelayTime = LoadDate(keys::rateUsDelayTime);
}

void RateUsSaveCallbacks::SetRateUsComplete(int value) {
    rateUsComplete = value;
    Prefs().SetInt(keys::rateUsComplete, value);
}

void RateUsSaveCallbacks::SetRateUsDelayTime(engine::DateTime value) {
    rateUsDelayTime = value;
    StoreDate(keys::rateUsDelayTime, value);
}

SaveDataCallbacks::SaveDataCallbacks(DefaultParts defaulSkins) : skinSaveCallbacks(std::move(defaulSkins)) {
    gamePlaySaveCallbacks.onSessionCountChange.Subscribe(skinSaveCallbacks,
                                                         &SkinSaveCallbacks::RefreshOnSessionCount);
}

void SaveDataCallbacks::LoadData() {
    const char* inventoryKey = SkillInventoryData::saveKey;
    skillInventoryData = ReadRecord<SkillInventoryData>(inventoryKey, LoadText(inventoryKey));
    gamePlaySaveCallbacks.LoadData();
    skinSaveCallbacks.LoadData();
    rateSaveCallbacks.LoadData();
    leagueSaveCallbacks.LoadData();
    setupSaveCallbacks.LoadData();
}

} // namespace game

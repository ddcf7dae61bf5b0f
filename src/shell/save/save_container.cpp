#include "shell/save/save_container.h"

#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "shell/save/data_serializer.h"

#include <algorithm>

namespace game {

void KeyedSaveManager::Load() {
    saveData = LoadText(savekey);
}

void UpgradeTreeSaveManager::Save() {
    if (!treeManager)
        return;
    const UpgradesTreeSaveInfo record{treeManager->GetUnlockedNodes()};
    engine::Prefs().SetString(savekey, DataSerializer<UpgradesTreeSaveInfo>().Serialize(record));
}

void FootBallTimerSaveManager::Save() {
    if (!footballCountdownManager)
        return;
    const FootBallTimerSaveInfo record(footballCountdownManager->TimerStartDateTime());
    engine::Prefs().SetString(savekey, DataSerializer<FootBallTimerSaveInfo>().Serialize(record));
}

UpgradeTreeSaveLoader::UpgradeTreeSaveLoader(const UpgradeTreeSaveManager& manager)
    : record(ReadRecord<UpgradesTreeSaveInfo>(manager.savekey, manager.SaveData())
                 .value_or(UpgradesTreeSaveInfo{})) {}

FootBallTimerSaveLoader::FootBallTimerSaveLoader(const FootBallTimerSaveManager& manager) {
    const auto stored = ReadRecord<FootBallTimerSaveInfo>(manager.savekey, manager.SaveData());
    if (!stored) {
        Log::Info("создаем.");
        return;
    }
    record = *stored;
    const double passed =
        engine::SecondsBetween(record.SaveTimeDateTime, engine::Platform::Instance().UtcNow());
    record.LaunchTimer = std::max(0.f, FootBallTimerSaveInfo::cooldownSeconds - static_cast<float>(passed));
}

records::SaveDataManager::SaveDataManager(std::vector<ILoadSaveManager*> managers)
    : managers(std::move(managers)) {
    Load();
    engine::Engine& application = engine::Engine::Instance();
    application.onQuit.Subscribe(*this, &SaveDataManager::OnQuit);
    application.onFocusChanged.Subscribe(*this, [this](bool focused) {
        if (!focused)
            Save();
    });
    application.onPauseChanged.Subscribe(*this, [this](bool paused) {
        if (paused)
            Save();
    });
}

void records::SaveDataManager::Load() {
    for (ILoadSaveManager* manager : managers)
        manager->Load();
}

void records::SaveDataManager::Save() {
    if (!canSave)
        return;
    for (ILoadSaveManager* manager : managers)
        manager->Save();
}

void records::SaveDataManager::OnQuit() {
    Save();
    engine::Engine& application = engine::Engine::Instance();
    application.onQuit.Unsubscribe(*this);
    application.onFocusChanged.Unsubscribe(*this);
    application.onPauseChanged.Unsubscribe(*this);
}

void SaveContainer::Execute(IUpgradeTreeManager& treeManager,
                            const IFootBallCountDownManager& footBallCountDownManager) {
    unlockTreeManager.SetManagers(treeManager);
    footBallTimerSaveManager.SetManagers(footBallCountDownManager);
    saveManager.canSave = true;
    treeManager.HaveNewItems.Subscribe(saveManager, [this](bool) { saveManager.Save(); });
}

} // namespace game

#pragma once

#include "contracts/common.h"
#include "shell/save/save_records.h"

#include <string>
#include <vector>

namespace game {

/// A record as it was at start-up.
template <typename T>
class IDataLoader {
public:
    virtual ~IDataLoader() = default;

    virtual const T& data() const = 0;
};

/// Moves one record between the store and the live object that it describes.
class ILoadSaveManager {
public:
    virtual ~ILoadSaveManager() = default;

    /// The text that `Load` found; empty when there was none.
    virtual const std::string& SaveData() const = 0;
    virtual void Load() = 0;
    virtual void Save() = 0;
};

class IDataSaveManager {
public:
    virtual ~IDataSaveManager() = default;

    virtual void Load() = 0;
    virtual void Save() = 0;
};

/// What the two save managers share: a key, and the text that was under it.
class KeyedSaveManager : public ILoadSaveManager {
public:
    explicit KeyedSaveManager(std::string savekey) : savekey(std::move(savekey)) {}

    const std::string& SaveData() const override { return saveData; }
    void Load() override;

    const std::string savekey;

private:
    std::string saveData;
};

class UpgradeTreeSaveManager : public KeyedSaveManager {
public:
    UpgradeTreeSaveManager() : KeyedSaveManager("upgradeTree") {}

    void SetManagers(const IUpgradeTreeManager& source) { treeManager = &source; }
    void Save() override;

private:
    const IUpgradeTreeManager* treeManager = nullptr;
};

class FootBallTimerSaveManager : public KeyedSaveManager {
public:
    FootBallTimerSaveManager() : KeyedSaveManager("FottBallLaunchTimer") {}

    void SetManagers(const IFootBallCountDownManager& source) { footballCountdownManager = &source; }
    void Save() override;

private:
    const IFootBallCountDownManager* footballCountdownManager = nullptr;
};

class UpgradeTreeSaveLoader : public IDataLoader<UpgradesTreeSaveInfo> {
public:
    explicit UpgradeTreeSaveLoader(const UpgradeTreeSaveManager& manager);

    const UpgradesTreeSaveInfo& data() const override { return record; }

private:
    UpgradesTreeSaveInfo record;
};

/// Also works out how much of the cooldown is left.
class FootBallTimerSaveLoader : public IDataLoader<FootBallTimerSaveInfo> {
public:
    explicit FootBallTimerSaveLoader(const FootBallTimerSaveManager& manager);

    const FootBallTimerSaveInfo& data() const override { return record; }

private:
    FootBallTimerSaveInfo record;
};

namespace records {

/// Loads its managers at once, and saves them when the application loses focus, pauses or quits.
class SaveDataManager : public IDataSaveManager, public engine::Object {
public:
    explicit SaveDataManager(std::vector<ILoadSaveManager*> managers);

    void Load() override;
    void Save() override;

    bool canSave = false;

private:
    void OnQuit();

    std::vector<ILoadSaveManager*> managers;
};

} // namespace records

/// The second save layer: the upgrade tree and the football cooldown as JSON records. They are read at
/// construction; nothing is written before `Execute`.
class SaveContainer {
public:
    /// From now on it also saves at every purchase in the tree, so that a node and its price land together.
    void Execute(IUpgradeTreeManager& treeManager, const IFootBallCountDownManager& footBallCountDownManager);

private:
    UpgradeTreeSaveManager unlockTreeManager;
    FootBallTimerSaveManager footBallTimerSaveManager;
    records::SaveDataManager saveManager{{&unlockTreeManager, &footBallTimerSaveManager}};

public:
    const UpgradeTreeSaveLoader upgradeTreeLoader{unlockTreeManager};
    const FootBallTimerSaveLoader footBallTimerLoader{footBallTimerSaveManager};
};

} // namespace game

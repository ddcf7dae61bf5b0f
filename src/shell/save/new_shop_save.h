#pragma once

#include "shell/save/save_data_controller.h"
#include "shell/save/save_records.h"

#include <optional>

namespace game {

using NewShopSerializer = IDataSerializer<NewShopItemsSaveData>;

class NewShopLoadDataCreator : public BaseLoadDataCreator<NewShopItemsSaveData> {
public:
    NewShopLoadDataCreator(ISaveDataProvider& saveDataProvider, const NewShopSerializer& dataSerializer,
                           std::vector<std::string> defaultItems, std::string equipedMissel)
        : BaseLoadDataCreator(saveDataProvider, dataSerializer), defaults{std::move(defaultItems),
                                                                          std::move(equipedMissel)} {}

private:
    NewShopItemsSaveData CreateDefaultData() const override { return defaults; }

    NewShopItemsSaveData defaults;
};

/// Produces the shop's record from its live model.
class NewShopItemsSaveCreator : public ISaveDataCreator, public engine::Object {
public:
    NewShopItemsSaveCreator(const NewShopSerializer& dataSerializer, ISaveDataRequester& saveDataRequester,
                            const INewShopModel& shopModel);

    std::string CreateSaveData() const override;

private:
    const NewShopSerializer& dataSerializer;
    const INewShopModel& shopModel;
};

/// The third save layer, wired for the missile-skin shop: construct it, build the shop from `Loaded()`, then
/// hand the model to `StartSaving`.
class NewShopSave : public engine::Object {
public:
    /// Loads at once. A new player owns and has equipped the item with that id.
    explicit NewShopSave(const std::string& defaultId);

    const NewShopItemsSaveData& Loaded() const { return loadCreator.Data(); }
    /// Allows saving, and saves whenever an item is unlocked or equipped, so that a skin and its price land
    /// together.
    void StartSaving(INewShopModel& model);
    NewSaveDataManager& Manager() { return manager; }

private:
    DataSerializer<NewShopItemsSaveData> serializer;
    SaveDataController controller{"NewShopitems"};
    NewShopLoadDataCreator loadCreator;
    NewSaveDataManager manager{{&controller}};
    std::optional<NewShopItemsSaveCreator> saveCreator;
};

} // namespace game

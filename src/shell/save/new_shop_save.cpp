#include "shell/save/new_shop_save.h"

namespace game {

NewShopItemsSaveCreator::NewShopItemsSaveCreator(const NewShopSerializer& dataSerializer,
                                                 ISaveDataRequester& saveDataRequester,
                                                 const INewShopModel& shopModel)
    : dataSerializer(dataSerializer), shopModel(shopModel) {
    saveDataRequester.GetSaveData.Subscribe(*this, [this](std::string& text) { text = CreateSaveData(); });
}

std::string NewShopItemsSaveCreator::CreateSaveData() const {
    NewShopItemsSaveData record{.shopIds = {}, .missileEquipedId = shopModel.equippedItem().ID()};
    for (const INewShopItem* item : shopModel.items())
        if (item->IsUnlkocked)
            record.shopIds.push_back(item->ID());
    return dataSerializer.Serialize(record);
}

NewShopSave::NewShopSave(const std::string& defaultId)
    : loadCreator(controller, serializer, {defaultId}, defaultId) {
    manager.Load();
}

void NewShopSave::StartSaving(INewShopModel& model) {
    saveCreator.emplace(serializer, controller, model);
    manager.canSave = true;
    const auto save = [this](INewShopItem&) { manager.Save(); };
    model.OnItemUnlocked.Subscribe(*this, save);
    model.OnItemEquipped.Subscribe(*this, save);
}

} // namespace game

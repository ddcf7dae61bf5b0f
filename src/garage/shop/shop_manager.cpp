/*
 * Decides what the player can see, own and equip in the garage. Init must run first, because it
 * fills `with` and the hub, whose functions lead back into this class. League news marked as the
 * first load is merely stored; OnLoadData then rebuilds the items' flags from the saved record and
 * equips one item per type. After that, requests enter through ShopAction, and a purchase or
 * selection changes the item's flags and the record, saves, and is announced on the hub. Claims
 * take a detour: the item waits in shopItemToBuy until the ad-closed event reaches GetReward.
 */
#include "garage/shop/shop_manager.h"

#include "contracts/currency.h"
#include "garage/shop/gold_reward_manager.h"
#include "garage/shop/upgrade_car_manager.h"
#include "shell/save/save_data_callbacks.h"
#include "vehicles/parts/shop_item.h"

#include <algorithm>

namespace game {
namespace {

template <typename Lists, typename Value>
bool IsListed(const Lists& lists, ItemType type, const Value& value) {
    return std::ranges::count(lists.at(type), value) > 0;
}

int LeagueOf(const ShopItem& item) {
    return static_cast<int>(item.LeagueToUnlock);
}

} // namespace

ShopCallbacks& ShopManager::Init(Collaborators collaborators) {
    with.emplace(std::move(collaborators));
    UpgradeCallbacks& upgrades = upgradeManager.Init({
        .saveCallbacks = with->saveCallbacks,
        .mediationCallbacks = with->mediationCallbacks,
        .items = with->items,
        .currencyManager = with->currencyManager,
    });
    upgradeManager.onItemUpgraded.Subscribe(*this, &ShopManager::OnUpgradeItem);
    with->leagueCallbacks.OnChangeProgress.Subscribe(*this, &ShopManager::OnLeagueInfoChange);
    RewardCoinsCallbacks& freeGold = goldRewardManager.Init(
        with->mediationCallbacks, with->saveCallbacks.gamePlaySaveCallbacks, with->currencyManager);
    with->mediationCallbacks.SubscribeOnAdClosed(
        *this, [this](bool watched, RewardedAdType type) { GetReward(watched, type); });

    ShopCallbacks& hub = shopCallbacks.emplace(upgrades, freeGold);
    hub.getSkinPrice = [this](ItemType type, const std::string& id) {
        return with->items.Get(type, id).price;
    };
    hub.enoughtMoney = [this](ItemType type, const std::string& id) {
        return EnoughtCoins(with->items.Get(type, id));
    };
    hub.availibleSkins = [this] { return CheckAllCanBuySkins(); };
    hub.canBuyForReward = [this](const ShopItem& item) { return CanBuyItemRewarded(item); };
    hub.availibleSkinsType = [this](ItemType type) { return CheckCanBuySkins(type); };
    hub.getSelectedSkin = [this](ItemType type) -> ShopItem& { return *with->playerParts.at(type); };
    hub.shopAction = [this](ShopActionType type, ShopItem& item) { ShopAction(type, item); };
    hub.getItems = [this]() -> const Catalogue& { return with->items; };
    hub.onRankChanged.Subscribe(*this, [this] { SaveRecord(); });
    return hub;
}

void ShopManager::OnLoadData() {
    playerLeague = firstLEagueLoaded.rank.league;
    goldRewardManager.OnDataLoaded(playerLeague);
    upgradeManager.OnDataLoaded();
    // Flags must be restored before selections, since RestoreSelection turns down a saved item
    // that is not available. The league check further down needs them too: SkinManager works out
    // its answer from isAvailible.
    for (ShopItem* item : with->items.All())
        RestoreItem(*item);
    for (ItemType type : engine::EnumValues<ItemType>())
        RestoreSelection(type);
    with->leagueCallbacks.CheckMaxLeague(with->getMaxDetailLeague());
    SaveRecord();
    shopCallbacks->onShopLoaded.Raise();
}

void ShopManager::RestoreItem(ShopItem& item) {
    SkinData& record = Record();
    item.RVCounts = record.itemsRVCount.count(item.id) ? record.itemsRVCount.at(item.id) : 0;
    // An item above the player's league stays on offer if the record lists it, as it does after a
    // claim for an ad.
    if (LeagueOf(item) <= playerLeague || IsListed(record.availibleItems, item.itemType, item.id))
        SetAvailibleSkin(item);
    else
        record.RemoveSkin(item.itemType, item.id);
    item.isUnlocked = IsListed(record.cosumedItems, item.itemType, item.id);
}

void ShopManager::RestoreSelection(ItemType type) {
    SkinData& record = Record();
    const ShopItem* item = with->items.Find(type, record.selecteditems[type]);
    if (item && !item->isAvailible)
        item = RestoreDefaultSelected(type);
    // Also reached when the saved item is no longer available and the player owns nothing of this
    // type to fall back on.
    if (!item) {
        // The id is of another version of the catalogue. It stays among the owned ones.
        item = &with->items.DefaultOf(type);
        // Without `resafe` this sets just the flag, so the record is filled in by hand below. The
        // full path would save, announce and equip in the middle of loading.
        UnlockSkin(type, item->id, false);
        record.AddSkin(type, item->id);
        record.SetSelectedPart(type, item->id);
    }
    SelectPlayerSkin(type, item->id, false);
}

const ShopItem* ShopManager::RestoreDefaultSelected(ItemType type) {
    if (Record().cosumedItems[type].empty())
        return nullptr;
    return with->items.Find(type, Record().SetSelectedDefault(type));
}

void ShopManager::OnLeagueInfoChange(const LeagueUiInfo& leagueInfo, bool firstLoad) {
    if (firstLoad) {
        firstLEagueLoaded = leagueInfo;
        return;
    }
    // A change in either direction passes this check. A fall in league takes no item away here:
    // the list of new items stays empty, but onRankChanged is still raised.
    if (leagueInfo.rank.league == playerLeague)
        return;
    playerLeague = leagueInfo.rank.league;
    goldRewardManager.ChangeGoldReward(playerLeague);

    std::vector<ShopItem*> newItems;
    for (ShopItem* item : with->items.All()) {
        // Items already claimed for an ad are skipped, so they are not presented as new. Going
        // from league 2 to 3 collects the items of league 3 that were not yet available.
        if (LeagueOf(*item) <= playerLeague && !item->isAvailible) {
            newItems.push_back(item);
            SetAvailibleSkin(*item);
        }
    }
    // The subscription made in Init saves the record on this event, which stores the availability
    // set in the loop above.
    shopCallbacks->onRankChanged.Raise();
    if (!newItems.empty()) {
        // Set before the event, so that a listener asking for pop-ups while it is being raised
        // already gets the new parts one.
        needToShowNewItems = true;
        shopCallbacks->onItemsAvailible.Raise(newItems);
    }
}

void ShopManager::SetAvailibleSkin(ShopItem& item) {
    item.isAvailible = true;
    Record().AddAvailibleSkin(item.itemType, item.id);
}

void ShopManager::ShopAction(ShopActionType type, ShopItem& item) {
    switch (type) {
    case ShopActionType::Select: SelectPlayerSkin(item.itemType, item.id, true); break;
    case ShopActionType::Buy: Buy(item); break;
    case ShopActionType::Claim: Claim(item); break;
    case ShopActionType::Availible: break;
    case ShopActionType::Upgrade:
    case ShopActionType::UpgradeClaim:
        // The cast throws std::bad_cast for an item that is not a CarItem, so upgrades must not be
        // requested for colours.
        upgradeManager.TryToUpgrade(dynamic_cast<CarItem&>(item), type == ShopActionType::UpgradeClaim);
        break;
    case ShopActionType::Preview:
    case ShopActionType::ChangeRVCount: shopCallbacks->OnShopAction.Raise(type, item); break;
    }
    // A preview changes nothing that is stored. For a claim the grant itself is saved later, when
    // GetReward handles the closed ad.
    if (type != ShopActionType::Preview)
        SaveRecord();
}

void ShopManager::SelectPlayerSkin(ItemType type, const std::string& id, bool resafe) {
    ShopItem& item = with->items.Get(type, id);
    // The old item is found through playerParts, so its flag has to be cleared before
    // SetPlayerPart overwrites the entry. Clearing before setting also keeps the flag true when
    // the equipped item is selected again.
    if (with->playerParts.contains(type))
        with->playerParts.at(type)->isSelected = false;
    item.isSelected = true;
    with->SetPlayerPart(item);
    if (!resafe)
        return;
    Record().SetSelectedPart(type, id);
    SaveRecord();
    shopCallbacks->OnShopAction.Raise(ShopActionType::Select, item);
}

void ShopManager::UnlockSkin(ItemType type, const std::string& id, bool resafe) {
    ShopItem& item = with->items.Get(type, id);
    item.isUnlocked = true;
    if (!resafe)
        return;
    Record().AddSkin(type, id);
    SaveRecord();
    // Listeners hear of the purchase first and of the selection second, as the ShopAction call
    // below equips the item and raises Select.
    shopCallbacks->OnShopAction.Raise(ShopActionType::Buy, item);
    ShopAction(ShopActionType::Select, item);
}

void ShopManager::UnlockAvailibleSkin(ItemType type, const std::string& id) {
    // Availability goes into the record as well, or RestoreItem would withdraw an item above the
    // player's league at the next load. The save inside UnlockSkin covers both changes.
    SetAvailibleSkin(with->items.Get(type, id));
    UnlockSkin(type, id, true);
}

void ShopManager::DebugUnlockAllSkins() {
    // Each unlock also equips its item, so the last one of each type in this order ends up on the
    // vehicle.
    for (const ShopItem* item : with->items.All())
        UnlockSkin(item->itemType, item->id, true);
}

void ShopManager::Buy(ShopItem& item) {
    // An owned item is turned down here, so a repeated press does not charge twice.
    if (item.isUnlocked || !EnoughtCoins(item))
        return;
    UnlockSkin(item.itemType, item.id, true);
    with->currencyManager.AddCurrency(CurrencyType::Gold, -item.price);
}

void ShopManager::Claim(ShopItem& item) {
    // The ad-closed event carries just a result and a type, so the item has to be remembered. A
    // later claim replaces one still waiting.
    shopItemToBuy = &item;
    const auto& showReward = with->mediationCallbacks.ShowReward;
    if (item.itemType != ItemType::Color)
        showReward(PLACEMENT_TYPE::UNLOCK_CAR_PART_AD, RewardedAdType::UNLOCK_CAR_PART_AD);
    else if (item.TotalRVCounts > 1)
        showReward(PLACEMENT_TYPE::BUY_MULTICOLOR_AD, RewardedAdType::BUY_MULTICOLOR_AD);
    else
        showReward(PLACEMENT_TYPE::BUY_COLOR_AD, RewardedAdType::BUY_COLOR_AD);
}

void ShopManager::GetReward(bool val, RewardedAdType type) {
    // The waiting item is cleared whatever the outcome, so one claim cannot be granted twice and
    // an unwatched ad leaves nothing behind.
    ShopItem* item = std::exchange(shopItemToBuy, nullptr);
    if (!item || !val)
        return;
    if (type == RewardedAdType::BUY_MULTICOLOR_AD) {
        CountRewardedView(*item);
    } else if (type == RewardedAdType::UNLOCK_CAR_PART_AD) {
        // Uses up the ad offer for this type and league, which CanBuyItemRewarded checks. It is
        // noted before the unlock so that the unlock's save includes it.
        Record().AddRewardedUnlock(item->itemType, LeagueOf(*item));
        UnlockAvailibleSkin(item->itemType, item->id);
    } else if (type == RewardedAdType::BUY_COLOR_AD) {
        UnlockAvailibleSkin(item->itemType, item->id);
    }
}

void ShopManager::CountRewardedView(ShopItem& item) {
    // With TotalRVCounts at 3, the first two views are recorded as 1 and 2 and announced; the
    // third reaches 3 and unlocks the item instead.
    if (++item.RVCounts >= item.TotalRVCounts) {
        UnlockAvailibleSkin(item.itemType, item.id);
        return;
    }
    Record().AddRVCounter(item.id, item.RVCounts);
    ShopAction(ShopActionType::ChangeRVCount, item);
}

void ShopManager::OnUpgradeItem(ShopItem& item) {
    // The player's vehicle is brought up to date before the hub's listeners hear of the upgrade.
    with->onItemUpgrade();
    shopCallbacks->OnShopAction.Raise(ShopActionType::Upgrade, item);
}

bool ShopManager::EnoughtCoins(const ShopItem& item) const {
    return with->saveCallbacks.gamePlaySaveCallbacks.Coins() >= item.price;
}

bool ShopManager::CanBuyItemRewarded(const ShopItem& item) const {
    if (item.itemType == ItemType::Color)
        return true;
    // Parts can be claimed one league ahead and once per type in that league: a player in league 2
    // may claim one league 3 wheel, but nothing from league 4.
    return !IsListed(Record().rewardedUnlockItems, item.itemType, LeagueOf(item)) &&
           LeagueOf(item) == with->leagueCallbacks.getPlayerRank().rank.league + 1;
}

bool ShopManager::CheckCanBuySkins(ItemType type) const {
    const std::vector<ShopItem*>& list = with->items.ItemsOf(type);
    // Colours never count as progress. Once every part of a type is owned the answer is no, even
    // if the equipped one could still be upgraded; an empty list gives the same answer.
    if (type == ItemType::Color || std::ranges::all_of(list, &ShopItem::isUnlocked))
        return false;
    // What stands before the equipped part is no step forward.
    for (auto it = std::ranges::find_if(list, &ShopItem::isSelected); it != list.end(); ++it) {
        const auto& item = static_cast<const CarItem&>(**it);
        // Two different prices are compared: the equipped part counts by its upgrade price, a
        // later part by its purchase price. If nothing of the type is selected, the loop does not
        // run and the answer is no.
        if (item.isSelected && item.isUnlocked && item.CanUpgrade() && upgradeManager.EnoughtCoins(item))
            return true;
        if (!item.isSelected && item.isAvailible && !item.isUnlocked && EnoughtCoins(item)) {
            Log::Info("type {} {} PRICE CAN BUY ITEM", NameOf(type), item.id);
            return true;
        }
    }
    return false;
}

bool ShopManager::CheckAllCanBuySkins() const {
    return std::ranges::any_of(engine::EnumValues<ItemType>(),
                               [this](ItemType type) { return CheckCanBuySkins(type); });
}

std::vector<PopupType> ShopManager::RequestPopUp(PopUpShowCondition condition) {
    // Asking does not use up the flag. The pop-up is offered again at each rank change request
    // until OnPopupAction is told that it was shown.
    if (condition == PopUpShowCondition::OnRankChanges && needToShowNewItems)
        return {PopupType::NEWPARTSUNLOCK};
    return {};
}

void ShopManager::OnPopupAction(PopupType type, PopUpAction action) {
    if (type == PopupType::NEWPARTSUNLOCK && action == PopUpAction::Show)
        needToShowNewItems = false;
}

SkinData& ShopManager::Record() const {
    return with->saveCallbacks.skinSaveCallbacks.skinData;
}

void ShopManager::SaveRecord() const {
    with->saveCallbacks.skinSaveCallbacks.SaveSkinData();
}

} // namespace game

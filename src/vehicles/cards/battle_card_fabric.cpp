/*
 * Makes cards by id from tables that are filled once, in the constructor. The lists of infos and
 * launchers become maps there, and a repeated key throws at that point. A create call looks up the
 * info, then the launcher or buff that it names, and returns the card in a shared pointer, which
 * cards need for shared_from_this.
 */
#include "vehicles/cards/battle_card_fabric.h"

#include "vehicles/weapons/projectile_loader.h"

#include <stdexcept>

namespace game {
namespace {

template <typename Key, typename Value>
void AddOnce(std::map<Key, Value>& table, Key key, const Value& value) {
    // When the key is already there, emplace keeps the first value and returns false, so a
    // duplicate is reported instead of being dropped silently.
    if (!table.emplace(key, value).second)
        throw std::invalid_argument(fmt::format("{} is listed twice", NameOf(key)));
}

template <typename Info>
std::map<BattleCardId, Info> ById(const std::vector<Info>& infos) {
    std::map<BattleCardId, Info> table;
    for (const Info& info : infos)
        AddOnce(table, info.cardId, info);
    return table;
}

} // namespace

BattleCardFabric::BattleCardFabric(IBuffCollection& buffCollection, const BattleCardInfos& infos,
                                   const std::vector<IProjectileLauncher*>& launchersList,
                                   Vehicle& playerVehicle)
    : buffCollection(buffCollection), playerVehicle(playerVehicle),
      ammoBattleCardInfos(ById(infos.ammoCardsInfo)),
      PremiumAmmoBattleCardInfos(ById(infos.PremiumAmmoCardsInfo)),
      SupportBattleCardInfos(ById(infos.SupportCardInfos)) {
    // Only the pointers are stored, and ammo cards keep references to the launchers, so these must
    // outlive both the fabric and its cards.
    for (IProjectileLauncher* launcher : launchersList)
        AddOnce(launchers, launcher->GetProjectileType(), launcher);
}

BattleCardPtr BattleCardFabric::CreatePremiumAmmoCard(BattleCardId cardId,
                                                      IProjectileLoaderManager& inventory, bool isUnlocked) {
    const AmmoBattleCardInfo& info = PremiumAmmoBattleCardInfos.at(cardId);
    // A locked card adds its projectile to the inventory too, because the base constructor does so
    // before isUnlocked is looked at.
    return std::make_shared<PremiumAmmoBattleCard>(info, *launchers.at(info.launcherType), inventory,
                                                   playerVehicle, isUnlocked);
}

BattleCardPtr BattleCardFabric::CreateAmmoCard(BattleCardId cardId, IProjectileLoaderManager& inventory) {
    const AmmoBattleCardInfo& info = ammoBattleCardInfos.at(cardId);
    return std::make_shared<AmmoBattleCard>(info, *launchers.at(info.launcherType), inventory, playerVehicle);
}

BattleCardPtr BattleCardFabric::CreateSupportCard(BattleCardId cardId) {
    const SupportBattleCardInfo& info = SupportBattleCardInfos.at(cardId);
    return std::make_shared<SupportBattleCard>(info, playerVehicle, buffCollection.GetBuff(info.buffType));
}

} // namespace game

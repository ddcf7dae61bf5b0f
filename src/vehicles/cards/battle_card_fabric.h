#pragma once

#include "vehicles/cards/battle_card.h"

namespace game {

/// Every card that can be made.
struct BattleCardInfos {
    std::vector<AmmoBattleCardInfo> ammoCardsInfo;
    std::vector<AmmoBattleCardInfo> PremiumAmmoCardsInfo;
    std::vector<SupportBattleCardInfo> SupportCardInfos;
};

/// Each call throws `std::out_of_range` for an id without an info, a launcher or a buff.
class IBattleCardFabric {
public:
    virtual ~IBattleCardFabric() = default;

    virtual BattleCardPtr CreatePremiumAmmoCard(BattleCardId cardId, IProjectileLoaderManager& inventory,
                                                bool isUnlocked) = 0;
    virtual BattleCardPtr CreateAmmoCard(BattleCardId cardId, IProjectileLoaderManager& inventory) = 0;
    virtual BattleCardPtr CreateSupportCard(BattleCardId cardId) = 0;

    BattleCardPtr CreateFreePremiumAmmoCard(BattleCardId cardId, IProjectileLoaderManager& inventory) {
        return CreatePremiumAmmoCard(cardId, inventory, true);
    }
};

/// Makes cards for the player's vehicle.
class BattleCardFabric : public IBattleCardFabric {
public:
    /// Throws `std::invalid_argument` for an id or a projectile type that is listed twice.
    BattleCardFabric(IBuffCollection& buffCollection, const BattleCardInfos& infos,
                     const std::vector<IProjectileLauncher*>& launchersList, Vehicle& playerVehicle);

    BattleCardPtr CreatePremiumAmmoCard(BattleCardId cardId, IProjectileLoaderManager& inventory,
                                        bool isUnlocked) override;
    BattleCardPtr CreateAmmoCard(BattleCardId cardId, IProjectileLoaderManager& inventory) override;
    BattleCardPtr CreateSupportCard(BattleCardId cardId) override;

private:
    IBuffCollection& buffCollection;
    Vehicle& playerVehicle;
    std::map<ProjectileType, IProjectileLauncher*> launchers;
    std::map<BattleCardId, AmmoBattleCardInfo> ammoBattleCardInfos;
    std::map<BattleCardId, AmmoBattleCardInfo> PremiumAmmoBattleCardInfos;
    std::map<BattleCardId, SupportBattleCardInfo> SupportBattleCardInfos;
};

} // namespace game

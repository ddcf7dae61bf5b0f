#pragma once

#include "contracts/weapons.h"
#include "vehicles/buffs/buffs.h"

namespace game {

class IBattleCard;
class IProjectileLauncher;
class IProjectileLoaderManager;

enum class BattleCardId {
    RocketCard,
    DrillRocketCard,
    BounceRocketCard,
    FragGrenadeCard,
    TeleportRocketCard,
    BigRocketCard,
    AirStrikeCard,
    TripleRocketCard,
    ChaosRocketCard,
    HealCard_25,
    HealCard_50,
    HealCard_75,
    HealCard_100,
    DamageCard_25,
    DamageCard_50,
    DamageCard_75,
    DamageCard_100,
    RocketCard_Uncommon,
};

enum class BattleCardType { Ammo, Ultimate, Support };
enum class BattleCardRare { Common, Uncommon, Rare };

struct BattleCardInfo {
    BattleCardId cardId = BattleCardId::RocketCard;
    BattleCardType cardType = BattleCardType::Ammo;
    BattleCardRare cardRare = BattleCardRare::Common;
};

struct AmmoBattleCardInfo : BattleCardInfo {
    ProjectileType launcherType = ProjectileType::SimpleRocket;
};

struct SupportBattleCardInfo : BattleCardInfo {
    Picture CardImage;
    std::string CardName;
    BuffType buffType = BuffType::Heal25;
};

/// Passed by value: a card often leaves the deck in the middle of a call that is about it.
using BattleCardPtr = std::shared_ptr<IBattleCard>;
using BattleCardList = std::vector<BattleCardPtr>;

/// One card of the player's deck. It is applied when it becomes the selected card, and revoked when another
/// one does.
class IBattleCard : public IResetable, public std::enable_shared_from_this<IBattleCard> {
public:
    virtual Picture CardImage() const = 0;
    virtual std::string CardName() const = 0;
    virtual BattleCardType CardType() const = 0;
    virtual BattleCardId CardId() const = 0;
    virtual BattleCardRare CardRare() const = 0;
    virtual std::string CardDescription() const = 0;

    virtual void ApplyCard() = 0;
    virtual void RevokeCard() = 0;
    void OnReset() override { RevokeCard(); }

    bool IsUnlocked = false;
    /// When it has been used up.
    Event<BattleCardPtr> onCardExecuted;
};

/// Loads its type of projectile for one shot. Making the card puts that shot into the inventory.
class AmmoBattleCard : public engine::Object, public IBattleCard {
public:
    AmmoBattleCard(const AmmoBattleCardInfo& info, const IProjectileLauncher& launcher,
                   IProjectileLoaderManager& inventory, const Vehicle& vehicle);

    Picture CardImage() const override;
    std::string CardName() const override;
    BattleCardType CardType() const override { return info.cardType; }
    BattleCardId CardId() const override { return info.cardId; }
    BattleCardRare CardRare() const override { return info.cardRare; }
    /// The damage that its shot would do now.
    std::string CardDescription() const override;

    void ApplyCard() override;
    void RevokeCard() override;

private:
    void OnProjectileInvoked(ProjectileType fired);

    AmmoBattleCardInfo info;
    const IProjectileLauncher& launcher;
    IProjectileLoaderManager& inventory;
    const Vehicle& vehicle;
};

/// An ammo card that may have to be unlocked first.
class PremiumAmmoBattleCard : public AmmoBattleCard {
public:
    PremiumAmmoBattleCard(const AmmoBattleCardInfo& info, const IProjectileLauncher& launcher,
                          IProjectileLoaderManager& inventory, const Vehicle& vehicle, bool isUnlocked)
        : AmmoBattleCard(info, launcher, inventory, vehicle) {
        IsUnlocked = isUnlocked;
    }
};

/// Starts out locked, and applies its buff and is used up the moment it is selected.
class SupportBattleCard : public IBattleCard {
public:
    SupportBattleCard(SupportBattleCardInfo info, Vehicle& vehicle, IBuff& buff)
        : info(std::move(info)), vehicle(vehicle), buff(buff) {}

    Picture CardImage() const override { return info.CardImage; }
    std::string CardName() const override { return info.CardName; }
    BattleCardType CardType() const override { return BattleCardType::Support; }
    BattleCardId CardId() const override { return info.cardId; }
    BattleCardRare CardRare() const override { return BattleCardRare::Uncommon; }
    std::string CardDescription() const override { return {}; }

    void ApplyCard() override;
    void RevokeCard() override {}

private:
    SupportBattleCardInfo info;
    Vehicle& vehicle;
    IBuff& buff;
};

} // namespace game

/*
 * Carries out what a card does once it is selected. An ammo card selects its projectile and then
 * waits for the inventory to report that type as fired, while a support card applies its buff and
 * is finished at once. Both finish by raising onCardExecuted, on which the deck removes them.
 */
#include "vehicles/cards/battle_card.h"

#include "vehicles/vehicle.h"
#include "vehicles/weapons/projectile_loader.h"

namespace game {

AmmoBattleCard::AmmoBattleCard(const AmmoBattleCardInfo& info, const IProjectileLauncher& launcher,
                               IProjectileLoaderManager& inventory, const Vehicle& vehicle)
    : info(info), launcher(launcher), inventory(inventory), vehicle(vehicle) {
    IsUnlocked = true;
    inventory.AddProjectile(launcher.GetProjectileType());
}

Picture AmmoBattleCard::CardImage() const {
    return launcher.GetProjectileInfo().icon;
}

std::string AmmoBattleCard::CardName() const {
    return launcher.GetProjectileInfo().name;
}

std::string AmmoBattleCard::CardDescription() const {
    // A damage of 25 with a multiplier of 1.5 is 37.5 and gives "37", as the cast drops the
    // fraction.
    const float damage = vehicle.CurrentStats().dmg * launcher.GetProjectileInfo().damageMultiplyer;
    return std::to_string(static_cast<int>(damage));
}

void AmmoBattleCard::ApplyCard() {
    inventory.SelectProjectile(launcher.GetProjectileType());
    Log::Info("ApplyCard{}", NameOf(info.cardId));
    inventory.OnProjectileInvoked.Subscribe(*this, &AmmoBattleCard::OnProjectileInvoked);
}

void AmmoBattleCard::RevokeCard() {
    inventory.OnProjectileInvoked.Unsubscribe(*this);
}

void AmmoBattleCard::OnProjectileInvoked(ProjectileType fired) {
    if (fired != launcher.GetProjectileType())
        return;
    // Unsubscribes first, so the card no longer listens when the handlers of onCardExecuted change
    // the selection.
    RevokeCard();
    inventory.SelectDefaultProjectile();
    onCardExecuted.Raise(shared_from_this());
}

void SupportBattleCard::ApplyCard() {
    vehicle.ApplyBuff(buff);
    onCardExecuted.Raise(shared_from_this());
}

} // namespace game

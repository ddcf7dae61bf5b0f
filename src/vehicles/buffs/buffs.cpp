/*
 * Applies buffs to a vehicle in two steps, the stat change and then its effect, and builds the set
 * of healing buffs by type.
 */
#include "vehicles/buffs/buffs.h"

#include "shell/effects/fx_pool.h"
#include "vehicles/vehicle.h"

namespace game {

void FxHitManager::OnBuffHeal(const std::string&, Vec2 pos) {
    AutoDestractableParticle& effect = pool.GetFromPool(FXType::Heal);
    effect.GetNode().SetPosition(pos);
    effect.PlayFX();
}

void BuffStatBase::Apply(Vehicle& veh, Vec2 pose) {
    // Must come first: the healing effect's text includes the amount computed here.
    CalculateNewStat(veh);
    AplyBuffFx(pose);
}

std::string HealBuff::GetBuffDescription() const {
    return fmt::format("HEAL {}%", boostPercentage * 100);
}

void HealBuff::CalculateNewStat(Vehicle& veh) {
    // The share is of maximum health, not of what is missing: 0.25 of 200 asks for 50.
    FinalStat = veh.MaxStats().hp * boostPercentage;
    veh.Heal(FinalStat);
}

void HealBuff::AplyBuffFx(Vec2 pose) {
    fxHitManager.OnBuffHeal(fmt::format("{}{}", GetBuffFXDescription(), FinalStat), pose);
}

std::string DamageBoostBuff::GetBuffDescription() const {
    return fmt::format("DAMAGE {}X", boostPercentage);
}

BuffCollection::BuffCollection(IFXHitManager& fxHitManager) {
    using enum BuffType;
    for (const auto& [type, share] :
         {std::pair{Heal25, 0.25f}, {Heal50, 0.5f}, {Heal75, 0.75f}, {Heal100, 1.f}})
        buffs[type] = std::make_unique<HealBuff>(fxHitManager, StatType::Health, share);
}

} // namespace game

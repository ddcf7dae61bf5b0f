#pragma once

#include "contracts/stats.h"

namespace game {

class FXPoolManager;
class Vehicle;

enum class BuffType {
    Heal25,
    Heal50,
    Heal75,
    Heal100,
    DamageBoost25,
    DamageBoost50,
    DamageBoost75,
    DamageBoost100,
};

/// Shows what a buff did.
class IFXHitManager {
public:
    virtual ~IFXHitManager() = default;
    virtual void OnBuffHeal(const std::string& value, Vec2 pos) = 0;
};

class FxHitManager : public IFXHitManager {
public:
    explicit FxHitManager(FXPoolManager& pool) : pool(pool) {}

    /// Plays the heal effect, without the text.
    void OnBuffHeal(const std::string& value, Vec2 pos) override;

private:
    FXPoolManager& pool;
};

/// A one-off effect on a vehicle.
class IBuff {
public:
    virtual ~IBuff() = default;

    virtual void Apply(Vehicle& veh, Vec2 pose) = 0;
    virtual void Remove(Vehicle& veh) = 0;
    virtual bool ExpiresAtTurnEnd() const = 0;
    virtual std::string GetBuffDescription() const = 0;
};

/// A buff that changes one stat by a fraction.
class BuffStatBase : public IBuff {
public:
    BuffStatBase(IFXHitManager& fxHitManager, StatType statType, float boostPercentage)
        : statType(statType), boostPercentage(boostPercentage), fxHitManager(fxHitManager) {}

    void Apply(Vehicle& veh, Vec2 pose) override;
    void Remove(Vehicle&) override {}
    bool ExpiresAtTurnEnd() const override { return false; }
    virtual std::string GetBuffFXDescription() const = 0;

    const StatType statType;
    /// 0.25 is 25 %.
    const float boostPercentage;
    /// The amount of the last application.
    float FinalStat = 0;

protected:
    virtual void CalculateNewStat(Vehicle&) {}
    virtual void AplyBuffFx(Vec2 /*pose*/) {}

    IFXHitManager& fxHitManager;
};

/// Restores a share of the maximum health.
class HealBuff : public BuffStatBase {
public:
    using BuffStatBase::BuffStatBase;

    bool ExpiresAtTurnEnd() const override { return true; }
    std::string GetBuffDescription() const override;
    std::string GetBuffFXDescription() const override { return "HP +"; }

private:
    void CalculateNewStat(Vehicle& veh) override;
    void AplyBuffFx(Vec2 pose) override;
};

/// Has its texts, and no effect.
class DamageBoostBuff : public BuffStatBase {
public:
    using BuffStatBase::BuffStatBase;

    bool ExpiresAtTurnEnd() const override { return true; }
    std::string GetBuffDescription() const override;
    std::string GetBuffFXDescription() const override { return "DAMAGE +"; }
};

class IBuffCollection {
public:
    virtual ~IBuffCollection() = default;
    /// Throws `std::out_of_range` for a type that has no buff.
    virtual IBuff& GetBuff(BuffType buffType) = 0;
};

/// The four heals, each shared by all cards of its type.
class BuffCollection : public IBuffCollection {
public:
    explicit BuffCollection(IFXHitManager& fxHitManager);

    IBuff& GetBuff(BuffType buffType) override { return *buffs.at(buffType); }

private:
    std::map<BuffType, std::unique_ptr<IBuff>> buffs;
};

} // namespace game

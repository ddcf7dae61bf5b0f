#pragma once

#include "contracts/ads.h"
#include "vehicles/skills/player_skill_item.h"

namespace game {

class IAnalytic;
class ICurrencyManager;
class IPlayerSkillBattleController;
class IPrebattleSkillController;

class ISkillPurchaser {
public:
    virtual ~ISkillPurchaser() = default;

    virtual void Purchase(IPlayerSkill& skillItem) = 0;

    Event<IPlayerSkill&> OnPurchase;
};

/// Sells a charge for gold, or for a rewarded ad when the gold is short.
class PlayerSkillPurchaser : public engine::Object, public ISkillPurchaser {
public:
    PlayerSkillPurchaser(MediationCallbacks& mediationCallbacks, ICurrencyManager& currencyManager);

    void Purchase(IPlayerSkill& skillItem) override;

private:
    void OnReward(bool watched, RewardedAdType type);

    MediationCallbacks& mediationCallbacks;
    ICurrencyManager& currencyManager;
    /// The item whose ad is pending.
    IPlayerSkill* rewardedSkill = nullptr;
};

/// The player's stock of skill charges.
class IPlayerSkillManager {
public:
    virtual ~IPlayerSkillManager() = default;

    virtual void AddCapacity(SkillType type, int val) = 0;
    virtual void PurchaseItem(IPlayerSkill& item) = 0;

    /// With the new stock.
    Event<SkillType, int> onCapacityChange;
};

/// Adds to the stock what is bought, and takes off what is used in battle.
class PlayerSkillController : public engine::Object, public IPlayerSkillManager {
public:
    PlayerSkillController(IPlayerSkillBattleController& battleController, ISkillPurchaser& skillPurchaser,
                          const SkillCollection& skillCollection,
                          IPrebattleSkillController& prebattleSkillController, IAnalytic& analytic);

    void AddCapacity(SkillType type, int val) override;
    void PurchaseItem(IPlayerSkill& item) override { skillPurchaser.Purchase(item); }

private:
    void OnPurchase(IPlayerSkill& item);

    ISkillPurchaser& skillPurchaser;
    const SkillCollection& skillCollection;
    IPrebattleSkillController& prebattleSkillController;
    IAnalytic& analytic;
};

} // namespace game

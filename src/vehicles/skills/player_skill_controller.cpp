/*
 * Sells skill charges and keeps count of them. A purchase either takes gold at once or waits for a
 * rewarded ad, and both ways end in OnPurchase, which adds a charge to the stock and tells the
 * prebattle controller. Use in battle comes back through onSkillInvoked and takes a charge off.
 */
#include "vehicles/skills/player_skill_controller.h"

#include "contracts/analytics.h"
#include "contracts/currency.h"
#include "vehicles/skills/prebattle_skill_controller.h"
#include "vehicles/skills/skill_battle_controller.h"

namespace game {
namespace {

struct SkillRewardData {
    PLACEMENT_TYPE PlacementType;
    RewardedAdType rewardType;
};

// Links each skill to its ad placement and to the reward type by which OnReward recognises the ad.
// The lookups use at(), so a skill without an entry throws std::out_of_range.
const std::map<SkillType, SkillRewardData> rewardSkillDatas{
    {SkillType::BigRocket, {PLACEMENT_TYPE::SKILL_BIGROCKET, RewardedAdType::SKILL_BIGROCKET}},
    {SkillType::Shield, {PLACEMENT_TYPE::SKILL_SHIELD, RewardedAdType::SKILL_SHIELD}},
    {SkillType::TripleRocket, {PLACEMENT_TYPE::SKILL_TRIPPLEROCKET, RewardedAdType::SKILL_TRIPPLEROCKET}},
};

} // namespace

PlayerSkillPurchaser::PlayerSkillPurchaser(MediationCallbacks& mediationCallbacks,
                                           ICurrencyManager& currencyManager)
    : mediationCallbacks(mediationCallbacks), currencyManager(currencyManager) {
    mediationCallbacks.SubscribeOnAdClosed(*this, std::bind_front(&PlayerSkillPurchaser::OnReward, this));
}

void PlayerSkillPurchaser::Purchase(IPlayerSkill& skillItem) {
    if (currencyManager.IsEnought(CurrencyType::Gold, skillItem.price())) {
        // The gold is taken before OnPurchase is raised, so its subscribers see the balance after
        // the sale.
        currencyManager.AddCurrency(CurrencyType::Gold, -skillItem.price());
        OnPurchase.Raise(skillItem);
        return;
    }
    const SkillRewardData& reward = rewardSkillDatas.at(skillItem.skillType());
    // Set before the ad is shown, because OnReward ignores a closed ad while no item is pending. A
    // later ad purchase replaces the pending item.
    rewardedSkill = &skillItem;
    mediationCallbacks.ShowReward(reward.PlacementType, reward.rewardType);
}

void PlayerSkillPurchaser::OnReward(bool watched, RewardedAdType type) {
    // Other ads report here too, so the type has to match the pending item. The exchange clears
    // the item before the subscribers run, so one ad grants one charge.
    if (rewardedSkill && watched && type == rewardSkillDatas.at(rewardedSkill->skillType()).rewardType)
        OnPurchase.Raise(*std::exchange(rewardedSkill, nullptr));
}

PlayerSkillController::PlayerSkillController(IPlayerSkillBattleController& battleController,
                                             ISkillPurchaser& skillPurchaser,
                                             const SkillCollection& skillCollection,
                                             IPrebattleSkillController& prebattleSkillController,
                                             IAnalytic& analytic)
    : skillPurchaser(skillPurchaser), skillCollection(skillCollection),
      prebattleSkillController(prebattleSkillController), analytic(analytic) {
    skillPurchaser.OnPurchase.Subscribe(*this, &PlayerSkillController::OnPurchase);
    battleController.onSkillInvoked.Subscribe(*this, [this](SkillType type) { AddCapacity(type, -1); });
}

void PlayerSkillController::AddCapacity(SkillType type, int val) {
    // The type has to be in the collection, or at() throws std::out_of_range.
    IPlayerSkill& item = *skillCollection.at(type);
    item.AddCapacity(val);
    Log::Info("{} in stock: {}", NameOf(type), item.info().capacity);
    // Sends the capacity read back from the item, not the change that was asked for.
    onCapacityChange.Raise(type, item.info().capacity);
}

void PlayerSkillController::OnPurchase(IPlayerSkill& item) {
    analytic.SendEvent("Skill_Purchased", {{"SkillType", std::string(NameOf(item.skillType()))}});
    // The stock grows before OnBuy, so the prebattle controller is told about a charge that is
    // already counted.
    AddCapacity(item.skillType(), 1);
    prebattleSkillController.OnBuy(item);
}

} // namespace game

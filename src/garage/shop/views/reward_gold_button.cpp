/*
 * Ties the free-gold button to the reward callbacks: a press calls `TryGetreward`, and events
 * bring back the amount, the time left and the lock. `Init` only subscribes and sets no starting
 * values, so an event raised before it would not reach these widgets.
 */
#include "garage/shop/views/reward_gold_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "garage/shop/shop_callbacks.h"

namespace game {

void RewardGoldButton::Init(RewardCoinsCallbacks& rewardCallbacks) {
    widgets.getRewardbutton.onClick.Subscribe(*this, rewardCallbacks.TryGetreward);
    rewardCallbacks.setUiRewardCount.Subscribe(
        *this, [this](int amount) { widgets.goldText.SetText(fmt::format("+{}", amount)); });
    rewardCallbacks.onRewardTimeUpdate.Subscribe(
        *this, [this](const std::string& timeLeft) { widgets.dedlaytext.SetText(timeLeft); });
    rewardCallbacks.onLockReward.Subscribe(*this, &RewardGoldButton::OnLockReward);
}

void RewardGoldButton::OnLockReward(bool locked) {
    widgets.getRewardbutton.interactable = !locked;
    widgets.delayMessage.SetActive(locked);
    if (widgets.saleIndicator)
        widgets.saleIndicator->SetActive(!locked);
}

} // namespace game

/*
 * Takes payment for a node and, once it is paid, raises OnPurchased with it, upon which the node
 * marks itself purchased. Gold is settled within the call, an ad only when its close report
 * arrives.
 */
#include "garage/tree/node_purchasers.h"

#include "contracts/currency.h"
#include "garage/tree/upgrade_node.h"

namespace game {

void NodeGoldPurchaser::PurchaseNode(IUpgradeNode& node) {
    if (!currencyManager.IsEnought(CurrencyType::Gold, node.Price()))
        return;
    currencyManager.AddCurrency(CurrencyType::Gold, -node.Price());
    OnPurchased.Raise(node);
}

NodeRewardPurchaser::NodeRewardPurchaser(MediationCallbacks& mediationCallbacks)
    : mediationCallbacks(mediationCallbacks) {
    mediationCallbacks.SubscribeOnAdClosed(*this, [this](bool watched, RewardedAdType type) {
        // The node is forgotten, so that a repeated report cannot add its bonus twice.
        if (watched && type == RewardedAdType::NODE_UPGRADE && lastNode)
            OnPurchased.Raise(*std::exchange(lastNode, nullptr));
    });
}

void NodeRewardPurchaser::PurchaseNode(IUpgradeNode& node) {
    // Set before the ad is requested, since a close report finds the node only here.
    lastNode = &node;
    mediationCallbacks.ShowReward(PLACEMENT_TYPE::NODE_UPGRADE, RewardedAdType::NODE_UPGRADE);
}

} // namespace game

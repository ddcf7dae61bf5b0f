/*
 * Carries one perk from locked through available to purchased. PurchaseNode hands the node to its
 * purchaser, whose OnPurchased leads back to SetState, which tells the listeners and adds the
 * bonus. CheckNode is called from outside to open the node once a prerequisite is bought.
 */
#include "garage/tree/upgrade_node.h"

#include "garage/tree/node_purchasers.h"
#include "garage/tree/stat_text_helper.h"
#include "shell/localization/tr.h"

#include <algorithm>

namespace game {

std::string VisualInfo::description() const {
    // A fraction of 0.125 gives 12.5%, and 0.05 gives 5%.
    return fmt::format("{} {:g}%", Translate(statText), fraction * 100);
}

UpgradeStatNode::UpgradeStatNode(const NodeDef& def, std::vector<IUpgradeNode*> prerequisites,
                                 const Collaborators& with)
    : statManager(with.statManager), purchaser(with.purchaser), stat(def.stat), bonus(def.bonus),
      price(def.price), prerequisites(std::move(prerequisites)) {
    const StatTextVisualInfo& look = with.statTextHelper.GetVisualInfo(stat);
    visualInfo = {.statText = look.text, .fraction = bonus, .icon = look.icon};
    // The purchaser is shared, so a node hears of other nodes' purchases too and must pick out its
    // own.
    purchaser.OnPurchased.Subscribe(*this, [this](IUpgradeNode& purchased) {
        if (&purchased == this)
            SetState(NodeState::Purchased);
    });
    // Last, because the factory and the view read the prerequisites, price and visual info set
    // above.
    view = &with.visualFabric.CreatevisualNode(*this, def.paidByAd);
}

void UpgradeStatNode::CheckNode() {
    const auto isPurchased = [](const IUpgradeNode* node) { return node->State() == NodeState::Purchased; };
    // An empty list yields false, so a root is not opened here.
    if (nodeState == NodeState::Locked && std::ranges::any_of(prerequisites, isPurchased))
        SetState(NodeState::Availible);
}

void UpgradeStatNode::SetState(NodeState value) {
    nodeState = value;
    // The state is stored before this, so a listener that asks State() gets the new value.
    onNodeStateChanged.Raise(*this, value);
    if (value == NodeState::Purchased)
        statManager.AddStat(stat, bonus);
}

void UpgradeStatNode::PurchaseNode() {
    if (nodeState != NodeState::Availible)
        return;
    Log::Info("PURCHASE");
    purchaser.PurchaseNode(*this);
}

} // namespace game

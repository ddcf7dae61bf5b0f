/*
 * Owns the nodes, replays the saved states into them in table order, and from then on reacts to
 * purchases. Each purchase becomes the last node, goes to analytics, lets the nodes check their
 * prerequisites, and renews the notice about available ones.
 */
#include "garage/tree/upgrade_tree_manager.h"

#include "contracts/analytics.h"

#include <algorithm>

namespace game {

// Needs at least one node: the first serves as the root and as the initial LastNode.
UpgradeTreeManager::UpgradeTreeManager(UpgradeNodes allNodes, const IDataLoader<UpgradesTreeSaveInfo>& loader,
                                       IAnalytic& analytic)
    : nodes(std::move(allNodes)), analytic(analytic), lastNode(nodes.front().get()) {
    std::vector<NodeState> saved = loader.data().unlockedItems;
    // A record of 3 states for 5 nodes gains two locked ones, and a longer record is cut.
    saved.resize(nodes.size(), NodeState::Locked);
    // Nothing could ever open a locked root, not even one that a damaged record has locked.
    if (saved.front() == NodeState::Locked)
        saved.front() = NodeState::Availible;

    for (std::size_t i = 0; i < nodes.size(); ++i)
        Restore(*nodes[i], saved[i]);
}

void UpgradeTreeManager::Restore(IUpgradeNode& node, NodeState saved) {
    node.SetState(saved);
    // Opens a node saved as locked if one of its prerequisites, restored before it, is purchased.
    node.CheckNode();
    if (saved == NodeState::Purchased)
        lastNode = &node;
    // Subscribed last, so that restored purchases are not reported to analytics.
    node.onNodeStateChanged.Subscribe(*this, &UpgradeTreeManager::OnNodeStateChanged);
}

std::vector<NodeState> UpgradeTreeManager::GetUnlockedNodes() const {
    std::vector<NodeState> states;
    for (const auto& node : nodes)
        states.push_back(node->State());
    return states;
}

void UpgradeTreeManager::AnnounceNewItems() const {
    HaveNewItems.Raise(
        std::ranges::any_of(nodes, [](const auto& node) { return node->State() == NodeState::Availible; }));
}

void UpgradeTreeManager::OnNodeStateChanged(IUpgradeNode& node, NodeState state) {
    if (state != NodeState::Purchased)
        return;
    lastNode = &node;
    analytic.SendEvent("Perk_Purchased", {});
    // A node opened here re-enters this method, which returns at its first check.
    for (const auto& other : nodes)
        other->CheckNode();
    AnnounceNewItems();
}

} // namespace game

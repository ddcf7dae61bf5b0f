#pragma once

#include "garage/tree/upgrade_node.h"
#include "shell/save/save_container.h"

namespace game {

class IAnalytic;

using UpgradeNodes = std::vector<std::unique_ptr<IUpgradeNode>>;

/// Restores the nodes from the saved list, and opens the next ones after every purchase.
class UpgradeTreeManager : public IUpgradeTreeManager, public engine::Object {
public:
    /// The root comes first, and every node after its prerequisites.
    UpgradeTreeManager(UpgradeNodes nodes, const IDataLoader<UpgradesTreeSaveInfo>& loader,
                       IAnalytic& analytic);

    std::vector<NodeState> GetUnlockedNodes() const override;
    IUpgradeNode& LastNode() const override { return *lastNode; }
    /// Raises `HaveNewItems` with whether some node is available.
    void AnnounceNewItems() const;

private:
    void Restore(IUpgradeNode& node, NodeState saved);
    void OnNodeStateChanged(IUpgradeNode& node, NodeState state);

    UpgradeNodes nodes;
    IAnalytic& analytic;
    IUpgradeNode* lastNode;
};

} // namespace game

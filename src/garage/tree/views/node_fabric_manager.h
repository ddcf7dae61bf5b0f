#pragma once

#include "garage/tree/upgrade_node.h"

namespace game {

class TreeLinks;

/// The template of a node's view.
using VisualNodeUpgradeFabric = std::function<IVisualUpgradeNode&(Node& parent, IUpgradeNode& node)>;

/// Makes the views and sorts them into columns, so that alternatives stand one above the other.
class VisualUpgradeNodeFabricManager : public engine::Component, public IVisualNodeFabricManager {
public:
    struct Settings {
        Node& lineParent;
        /// The template of a column.
        std::function<Node&(Node& parent)> linePrefab;
        VisualNodeUpgradeFabric goldFabric;
        VisualNodeUpgradeFabric rewardFabric;
        TreeLinks& links;
    };

    explicit VisualUpgradeNodeFabricManager(Settings settings) : settings(std::move(settings)) {}

    /// The views' nodes are named "node_0", "node_1" and so on.
    IVisualUpgradeNode& CreatevisualNode(IUpgradeNode& node, bool isRewarded) override;

private:
    struct UiLineInfo {
        Node* line = nullptr;
        std::vector<const IUpgradeNode*> nodes;
    };

    Settings settings;
    /// The column being filled.
    UiLineInfo lastLineInfo;
    int viewCount = 0;
};

} // namespace game

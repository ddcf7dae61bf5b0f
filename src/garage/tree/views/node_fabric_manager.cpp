/*
 * Puts each new view into the current column or a fresh one, and records the pipes that lead to
 * its node.
 */
#include "garage/tree/views/node_fabric_manager.h"

#include "garage/tree/views/tree_links.h"

#include <algorithm>

namespace game {

IVisualUpgradeNode& VisualUpgradeNodeFabricManager::CreatevisualNode(IUpgradeNode& node, bool isRewarded) {
    // If nodes 1 and 2 both need node 0, node 1 opens a column because 0 stands in the current
    // one, and node 2 then joins it.
    if (node.prevNodes().empty() || std::ranges::count(lastLineInfo.nodes, node.prevNodes().front()) > 0)
        lastLineInfo = {.line = &settings.linePrefab(settings.lineParent), .nodes = {}};
    lastLineInfo.nodes.push_back(&node);

    const VisualNodeUpgradeFabric& fabric = isRewarded ? settings.rewardFabric : settings.goldFabric;
    IVisualUpgradeNode& view = fabric(*lastLineInfo.line, node);
    view.transform().name = fmt::format("node_{}", viewCount++);
    settings.links.LeadTo(node);
    return view;
}

} // namespace game

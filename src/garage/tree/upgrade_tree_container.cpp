/*
 * Builds the tree in dependency order: purchasers, then nodes with their views, then the manager
 * that restores the saved states, and last the screen and button that use it.
 */
#include "garage/tree/upgrade_tree_container.h"

#include "garage/tree/views/upgrade_tree_ui_panel.h"

namespace game {

void UpgradeTreeContainer::Init(ICurrencyManager& currencyManager, MediationCallbacks& mediationCallbacks,
                                const IDataLoader<UpgradesTreeSaveInfo>& loader, IAnalytic& analytic) {
    goldPurchaser.emplace(currencyManager);
    adNodePurchaser.emplace(mediationCallbacks);
    upgradeTreeManager.emplace(CreateNodes(), loader, analytic);
    settings.panel.Init(*upgradeTreeManager);
    settings.openPanelbutton.Init(settings.panel, *upgradeTreeManager);
    // The states were restored in the manager's constructor, before the button subscribed, so the
    // badge gets its first value here.
    upgradeTreeManager->AnnounceNewItems();
}

UpgradeNodes UpgradeTreeContainer::CreateNodes() {
    // May die with this function, as each node copies its text and icon while it is constructed.
    const StatTextHelper statTextHelper(settings.StatTextVisualInfos);
    UpgradeNodes nodes;
    for (const NodeDef& def : settings.nodeTable) {
        std::vector<IUpgradeNode*> prerequisites;
        // An index must name an earlier row: row 2 may use 0 and 1, while at() throws for 2 or
        // more.
        for (int index : def.prerequisites)
            prerequisites.push_back(nodes.at(index).get());
        const UpgradeStatNode::Collaborators collaborators{
            .visualFabric = settings.visualUpgradeNodeFabricManager,
            .statManager = statManager,
            .purchaser = def.paidByAd ? static_cast<INodePurchaser&>(*adNodePurchaser) : *goldPurchaser,
            .statTextHelper = statTextHelper};
        nodes.push_back(std::make_unique<UpgradeStatNode>(def, std::move(prerequisites), collaborators));
    }
    return nodes;
}

} // namespace game

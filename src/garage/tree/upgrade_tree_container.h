#pragma once

#include "garage/tree/node_purchasers.h"
#include "garage/tree/stat_text_helper.h"
#include "garage/tree/upgrade_tree_manager.h"
#include "garage/tree/upgrade_tree_stat_manager.h"

#include <optional>

namespace game {

class UpgradeTreeButton;
class UpgradeTreeUiPanel;

/// The upgrade tree's entry point: makes the nodes and their views, and owns them.
class UpgradeTreeContainer : public engine::Component {
public:
    struct Settings {
        std::vector<NodeDef> nodeTable;
        /// One for each stat in the table.
        std::vector<StatTextVisualInfo> StatTextVisualInfos;
        UpgradeTreeStatManager& statManager;
        IVisualNodeFabricManager& visualUpgradeNodeFabricManager;
        UpgradeTreeUiPanel& panel;
        UpgradeTreeButton& openPanelbutton;
    };

    explicit UpgradeTreeContainer(const Settings& settings)
        : statManager(settings.statManager), settings(settings) {}

    void Init(ICurrencyManager& currencyManager, MediationCallbacks& mediationCallbacks,
              const IDataLoader<UpgradesTreeSaveInfo>& loader, IAnalytic& analytic);

    UpgradeTreeStatManager& statManager;
    /// There from `Init` on.
    std::optional<UpgradeTreeManager> upgradeTreeManager;

private:
    UpgradeNodes CreateNodes();

    Settings settings;
    std::optional<NodeGoldPurchaser> goldPurchaser;
    std::optional<NodeRewardPurchaser> adNodePurchaser;
};

} // namespace game

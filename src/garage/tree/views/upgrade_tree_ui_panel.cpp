/*
 * Shows and hides the tree's screen, which scrolls to the last purchase each time it opens, and
 * ties the lobby's button and badge to it.
 */
#include "garage/tree/views/upgrade_tree_ui_panel.h"

#include "contracts/canvas_group_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "garage/tree/upgrade_node.h"

namespace game {

UpgradeTreeUiPanel::UpgradeTreeUiPanel(engine::CanvasGroup& cg, engine::Button& closeButton,
                                       engine::ScrollView& scrollRect)
    : cg(cg), scrollRect(scrollRect) {
    closeButton.onClick.Subscribe(*this, [this] { Show(false); });
    CanvasGroupHelper::OpenCG(cg, false);
}

void UpgradeTreeUiPanel::Show(bool val) {
    CanvasGroupHelper::OpenCG(cg, val);
    // Opening needs Init to have run, as the manager pointer is null until then; closing does not
    // use it.
    if (val)
        SnapTo(upgradeTreeManager->LastNode());
}

void UpgradeTreeUiPanel::SnapTo(const IUpgradeNode& node) {
    // The view's parent is the column it was made in, so alternatives scroll into view together.
    Node& column = *node.visualIcon().transform().Parent();
    scrollRect.ScrollTo(engine::RectOf(column), 0);
}

void UpgradeTreeButton::Init(IUiPanel& panel, IUpgradeTreeManager& manager) {
    button.onClick.Subscribe(*this, [&panel] { panel.Show(true); });
    // Hears only later notices, so the first announcement must follow this call.
    manager.HaveNewItems.Subscribe(*this, [this](bool any) { CanvasGroupHelper::OpenCG(notificator, any); });
}

} // namespace game

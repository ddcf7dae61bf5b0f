/*
 * Shows one node of the tree and passes clicks on to it. The view decides nothing about purchases:
 * the node's state event drives its groups, colours and animation, while OnLocalized builds its
 * caption. The gold variant adds the price and flashes it when a click did not buy the node.
 */
#include "garage/tree/views/visual_upgrade_node.h"

#include "contracts/canvas_group_helper.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/shop/views/price_flash.h"

namespace game {
namespace {

constexpr Color lockedTint = Color::Hex(0xccd3f5);
constexpr float popScale = 1.6f;
constexpr float popSeconds = 0.8f;

} // namespace

VisualUpgradeNode::VisualUpgradeNode(IUpgradeNode& upgradeNode, const Widgets& widgets)
    : LocalizedItem(upgradeNode.GetVisualInfo().statText), upgradeNode(upgradeNode), widgets(widgets) {
    widgets.icon.picture = upgradeNode.GetVisualInfo().icon;
    // The state needs no check here, since PurchaseNode ignores a node that is not available.
    widgets.button.onClick.Subscribe(*this, [&upgradeNode] { upgradeNode.PurchaseNode(); });
    upgradeNode.onNodeStateChanged.Subscribe(*this,
                                             [this](IUpgradeNode&, NodeState state) { ChangeState(state); });
    // The event reports only later changes, so the starting look is set here.
    ChangeState(upgradeNode.State());
    Register();
}

void VisualUpgradeNode::OnLocalized() {
    // The description is translated anew on each call, whereas a stored caption would keep the old
    // language.
    widgets.upgradeText.SetText(upgradeNode.GetVisualInfo().description());
}

void VisualUpgradeNode::ChangeState(NodeState state) {
    // At most one of these three groups is open, as each tests for a different state.
    CanvasGroupHelper::OpenCG(widgets.lockedCg, state == NodeState::Locked);
    CanvasGroupHelper::OpenCG(widgets.availibleCg, state == NodeState::Availible);
    CanvasGroupHelper::OpenCG(widgets.purchasedCg, state == NodeState::Purchased);
    widgets.icon.color = state == NodeState::Locked ? lockedTint : engine::theme::white;
    widgets.upgradeText.color = state == NodeState::Locked ? engine::theme::muted : engine::theme::white;
    widgets.button.animated = state == NodeState::Availible;

    // Saved purchases are restored while the screen is hidden.
    if (state == NodeState::Purchased && engine::IsShown(GetNode()))
        Celebrate();
}

void VisualUpgradeNode::Celebrate() {
    widgets.burst.Play();
    // Jumps to 1.6 at once, from where the tween springs back to 1 in 0.8 seconds.
    Node& icon = widgets.icon.GetNode().SetLocalScale(popScale);
    engine::ScaleTo(icon, 1, popSeconds).SetEase(engine::Ease::OutElastic);
}

VisualGoldBuyUpgradeNode::VisualGoldBuyUpgradeNode(IUpgradeNode& upgradeNode, const Widgets& widgets,
                                                   engine::Text& goldText)
    : VisualUpgradeNode(upgradeNode, widgets) {
    goldText.SetText(std::to_string(upgradeNode.Price()));
    // Runs after the attempt to buy.
    widgets.button.onClick.Subscribe(*this, [&upgradeNode, &goldText] {
        // The base class subscribed first and gold is settled within the click, so a node still
        // available here was not paid for.
        if (upgradeNode.State() == NodeState::Availible)
            FlashPrice(goldText);
    });
}

} // namespace game

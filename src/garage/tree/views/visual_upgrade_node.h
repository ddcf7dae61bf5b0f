#pragma once

#include "garage/tree/upgrade_node.h"
#include "shell/localization/localized_text.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
} // namespace engine

namespace game {

/// Shows a node in one of three looks, and buys it at a press.
class VisualUpgradeNode : public LocalizedItem, public IVisualUpgradeNode {
public:
    struct Widgets {
        engine::CanvasGroup& lockedCg;
        engine::CanvasGroup& availibleCg;
        engine::CanvasGroup& purchasedCg;
        engine::Button& button;
        engine::Text& upgradeText;
        engine::Image& icon;
        engine::ParticleSystem& burst;
    };

    VisualUpgradeNode(IUpgradeNode& upgradeNode, const Widgets& widgets);

    Node& transform() const override { return GetNode(); }
    void OnLocalized() final;

private:
    void ChangeState(NodeState state);
    void Celebrate();

    IUpgradeNode& upgradeNode;
    Widgets widgets;
};

/// A node that costs gold, and says how much.
class VisualGoldBuyUpgradeNode : public VisualUpgradeNode {
public:
    VisualGoldBuyUpgradeNode(IUpgradeNode& upgradeNode, const Widgets& widgets, engine::Text& goldText);
};

} // namespace game

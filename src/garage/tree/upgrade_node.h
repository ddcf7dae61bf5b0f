#pragma once

#include "contracts/progress.h"
#include "contracts/stats.h"

namespace game {

class INodePurchaser;
class IStatTextHelper;

/// A node's caption and icon.
struct VisualInfo {
    /// Such as "HEALTH 5%", in the language of this moment.
    std::string description() const;

    std::string statText;
    float fraction = 0;
    Picture icon;
};

class IVisualUpgradeNode {
public:
    virtual ~IVisualUpgradeNode() = default;
    virtual Node& transform() const = 0;
};

class IVisualNodeFabricManager {
public:
    virtual ~IVisualNodeFabricManager() = default;

    /// To be called in node order.
    virtual IVisualUpgradeNode& CreatevisualNode(IUpgradeNode& node, bool isRewarded) = 0;
};

class IUpgradeNode {
public:
    virtual ~IUpgradeNode() = default;

    /// Makes a locked node available when one of its prerequisites is purchased.
    virtual void CheckNode() = 0;
    virtual int Price() const = 0;
    virtual NodeState State() const = 0;
    /// Every assignment of `Purchased` adds the bonus.
    virtual void SetState(NodeState value) = 0;
    /// Ignored unless the node is available.
    virtual void PurchaseNode() = 0;
    virtual const std::vector<IUpgradeNode*>& prevNodes() const = 0;
    virtual const VisualInfo& GetVisualInfo() const = 0;
    virtual IVisualUpgradeNode& visualIcon() const = 0;

    Event<IUpgradeNode&, NodeState> onNodeStateChanged;
};

/// One row of the node table.
struct NodeDef {
    StatType stat;
    /// A fraction: 0.05 is +5 %.
    float bonus = 0;
    /// Never charged for a node that is paid with an ad.
    int price = 0;
    bool paidByAd = false;
    /// Earlier rows, of which one is enough.
    std::vector<int> prerequisites;
};

/// A perk that raises one stat for good.
class UpgradeStatNode : public IUpgradeNode, public engine::Object {
public:
    struct Collaborators {
        IVisualNodeFabricManager& visualFabric;
        IUpgradeTreeStatManager& statManager;
        INodePurchaser& purchaser;
        const IStatTextHelper& statTextHelper;
    };

    UpgradeStatNode(const NodeDef& def, std::vector<IUpgradeNode*> prerequisites, const Collaborators& with);

    void CheckNode() override;
    int Price() const override { return price; }
    NodeState State() const override { return nodeState; }
    void SetState(NodeState value) override;
    void PurchaseNode() override;
    const std::vector<IUpgradeNode*>& prevNodes() const override { return prerequisites; }
    const VisualInfo& GetVisualInfo() const override { return visualInfo; }
    IVisualUpgradeNode& visualIcon() const override { return *view; }

private:
    IUpgradeTreeStatManager& statManager;
    INodePurchaser& purchaser;
    StatType stat;
    float bonus;
    int price;
    std::vector<IUpgradeNode*> prerequisites;
    NodeState nodeState = NodeState::Locked;
    VisualInfo visualInfo;
    IVisualUpgradeNode* view = nullptr;
};

} // namespace game

#pragma once

#include "contracts/ads.h"

namespace game {

class ICurrencyManager;
class IUpgradeNode;

/// One way to pay for a node.
class INodePurchaser {
public:
    virtual ~INodePurchaser() = default;
    virtual void PurchaseNode(IUpgradeNode& node) = 0;

    /// Once the node is paid for.
    Event<IUpgradeNode&> OnPurchased;
};

class NodeGoldPurchaser : public INodePurchaser {
public:
    explicit NodeGoldPurchaser(ICurrencyManager& currencyManager) : currencyManager(currencyManager) {}

    void PurchaseNode(IUpgradeNode& node) override;

private:
    ICurrencyManager& currencyManager;
};

/// Takes one watched ad for a node.
class NodeRewardPurchaser : public INodePurchaser, public engine::Object {
public:
    explicit NodeRewardPurchaser(MediationCallbacks& mediationCallbacks);

    void PurchaseNode(IUpgradeNode& node) override;

private:
    MediationCallbacks& mediationCallbacks;
    /// The node whose ad is pending.
    IUpgradeNode* lastNode = nullptr;
};

} // namespace game

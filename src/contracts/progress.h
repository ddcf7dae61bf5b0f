#pragma once

#include "contracts/common.h"
#include "engine/core/date_time.h"

// What the save layers store, and the live objects that they read it from.
namespace game {

class IUpgradeNode;

enum class ItemType { Body, Wheel, Canon, Color };
enum class LeagueType { Wood, Copper, Silver, Gold, Platinum };
enum class SkillType { Rocket, BigRocket, Shield, TripleRocket };
enum class NodeState { Locked, Availible, Purchased };

class IUpgradeTreeManager {
public:
    virtual ~IUpgradeTreeManager() = default;

    /// The state of every node, in node order.
    virtual std::vector<NodeState> GetUnlockedNodes() const = 0;
    /// The node bought last, or the root.
    virtual IUpgradeNode& LastNode() const = 0;

    /// After every purchase: whether some node can be bought now.
    Event<bool> HaveNewItems;
};

/// The lock on the lobby's football button.
class IFootBallCountDownManager {
public:
    virtual ~IFootBallCountDownManager() = default;

    virtual void Lock() = 0;
    /// The seconds left.
    virtual float Timer() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual void StartFootballGame() = 0;
    /// In UTC.
    virtual engine::DateTime TimerStartDateTime() const = 0;

    Event<bool> OnUnlocked;
    Event<float> OnTimerChanged;
};

class INewShopItem {
public:
    virtual ~INewShopItem() = default;

    virtual Picture Icon() const = 0;
    virtual int Price() const = 0;
    /// Paid with an ad instead of gold.
    virtual bool IsReward() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& ID() const = 0;

    bool IsUnlkocked = false;
};

/// One category of the newer shop, of which exactly one item is equipped.
class INewShopModel {
public:
    virtual ~INewShopModel() = default;

    /// In catalogue order.
    virtual const std::vector<INewShopItem*>& items() const = 0;
    virtual INewShopItem& equippedItem() const = 0;
    virtual void SelectItem(INewShopItem& item) = 0;

    Event<INewShopItem&> OnItemEquipped;
    Event<INewShopItem&> OnItemUnlocked;
};

} // namespace game

#pragma once

#include "contracts/common.h"

// The templates of the upgrade tree's columns and nodes. A node's pivot is the middle of its medal.
namespace game {

class IUpgradeNode;
class IVisualUpgradeNode;

Node& BuildTreeColumn(Node& parent);
IVisualUpgradeNode& BuildGoldNode(Node& column, IUpgradeNode& upgradeNode);
IVisualUpgradeNode& BuildAdNode(Node& column, IUpgradeNode& upgradeNode);

} // namespace game

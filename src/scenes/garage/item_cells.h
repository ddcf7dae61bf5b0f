#pragma once

#include "contracts/common.h"

// The templates of the cells in the garage's lists. Each is named by its item's id.
namespace game {

class SkinUiContainer;
struct ShopItem;

SkinUiContainer& BuildPartCell(Node& parent, ShopItem& item);
SkinUiContainer& BuildColorCell(Node& parent, ShopItem& item);

} // namespace game

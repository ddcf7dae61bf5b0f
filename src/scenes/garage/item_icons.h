#pragma once

#include "contracts/progress.h"

namespace game {

class ShopItemIcon;

using IconTemplate = std::function<ShopItemIcon&(Node& parent)>;

// In a parent of these sizes, one world unit of a part is 100 canvas units.
inline constexpr Vec2 bodyIconSize{380, 260};
inline constexpr Vec2 wheelIconSize{120, 120};
inline constexpr Vec2 canonIconSize{240, 140};
/// Where a cannon's pivot lies, from the centre of its icon.
inline constexpr Vec2 canonIconPivot{-63, 0};

/// For a part of data/part_art.json.
IconTemplate PartIcon(ItemType type, const std::string& id);
IconTemplate SwatchIcon(bool isDouble);

} // namespace game

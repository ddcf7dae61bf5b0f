/*
 * Recolours a vehicle icon and swaps its wheel icons: the caller's factory builds the new wheel
 * under the matching holder, after the node of the wheel it replaces has been destroyed.
 */
#include "garage/shop/legacy/shop_car_icon.h"

#include "engine/ui/image.h"
#include "vehicles/parts/shop_item.h"

namespace game {

void ShopCarIcon::SetColor(const ColorSet& clr) {
    widgets.images.Paint(clr);
    if (widgets.gradientImage)
        widgets.gradientImage->color = clr.gradientColor;
}

void ShopCarIcon::setWheel(const std::function<ShopItemIcon&(Node& parent)>& wheelIcon, bool first) {
    Ref<ShopItemIcon>& wheel = first ? firstWheel : backWheel;
    if (wheel)
        wheel->GetNode().Destroy();
    wheel = &wheelIcon(first ? widgets.firstWheelHolder : widgets.backWheelHolder);
}

} // namespace game

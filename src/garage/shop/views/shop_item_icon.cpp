/*
 * Paints icons by copying the main colour of a `ColorSet` to the first layer and the extra colour
 * to the second.
 */
#include "garage/shop/views/shop_item_icon.h"

#include "engine/ui/image.h"
#include "vehicles/parts/shop_item.h"

namespace game {

void PaintedImages::Paint(const ColorSet& clr) const {
    for (engine::Image* image : firstColor)
        image->color = clr.mainColor;
    for (engine::Image* image : secondColor)
        image->color = clr.extraColor;
}

// `SetColor` is virtual, so a `DoubleColorIcon` fills both its images here. An item that is no
// `ColorItem` makes the cast throw.
void ColorIcon::OnInit(const ShopItem& item) {
    SetColor(dynamic_cast<const ColorItem&>(item).colorSet);
}

void ColorIcon::SetColor(const ColorSet& clr) {
    colorIcon.color = clr.mainColor;
}

void DoubleColorIcon::SetColor(const ColorSet& clr) {
    ColorIcon::SetColor(clr);
    secondColor.color = clr.extraColor;
}

} // namespace game

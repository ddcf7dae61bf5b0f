/*
 * Draws one item's cell: the constructor fills in what stays fixed, and the setters switch the
 * overlays that change.
 */
#include "garage/missiles/views/new_item_shop_icon_view.h"

#include "contracts/canvas_group_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

using CanvasGroupHelper::OpenCG;

// Leaves the lock, the selection and the equipped mark alone, so whoever creates the cell must set
// them.
NewItemShopIconView::NewItemShopIconView(INewShopItem& item, const Widgets& widgets)
    : item(item), widgets(widgets) {
    widgets.spriteImg.picture = item.Icon();
    widgets.priceText.SetText(std::to_string(item.Price()));
    OpenCG(widgets.rewardCanvasGroup, item.IsReward());
    widgets.selectButton.onClick.Subscribe(*this, [this, &item] { OnSelectButtonClicked.Raise(item); });
}

void NewItemShopIconView::SetSelected(bool selected) {
    OpenCG(widgets.selectionCanvas, selected);
}

void NewItemShopIconView::SetEquipped(bool equipped) {
    OpenCG(widgets.equippedCanvasGroup, equipped);
}

void NewItemShopIconView::SetUnlocked() {
    // Reads the item's flag at the time of the call, so it has to be called again after the flag
    // changes.
    OpenCG(widgets.lockedCg, !item.IsUnlkocked);
}

} // namespace game

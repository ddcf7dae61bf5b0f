/*
 * Builds a picture of the vehicle from item icons and swaps them one at a time. `SetCarPart` sends
 * a colour to a repaint and any other item to a swap, which destroys the old icon and makes a new
 * one in the same holder. `color` outlives the body icon, so a new body gets the current paint.
 */
#include "garage/shop/views/preview_skin_container.h"

#include "engine/scene/animator.h"
#include "engine/ui/image.h"
#include "garage/shop/views/shop_item_icon.h"
#include "vehicles/parts/shop_item.h"

namespace game {
namespace {

void Remove(const Ref<ShopItemIcon>& icon) {
    if (icon)
        icon->GetNode().Destroy();
}

} // namespace

void PreviewSkinContainer::SetCarPart(const ShopItem& item) {
    if (item.itemType == ItemType::Color)
        ChangeColor(static_cast<const ColorItem&>(item));
    else
        OnCarPartChange(item);
}

void PreviewSkinContainer::OnUpgrade() {
    widgets.anim.Play("OnUpgrade");
}

void PreviewSkinContainer::OnCarPartChange(const ShopItem& item) {
    // Stores the new part and compares it with the previous one in one step, so a part already on
    // show keeps its icon. The type's value must be 0 to 2, or `at` throws.
    if (std::exchange(shown.at(static_cast<int>(item.itemType)), &item) == &item)
        return;
    if (item.itemType == ItemType::Body)
        ChangeBody(item);
    else if (item.itemType == ItemType::Wheel)
        ChangeWheels(item);
    else
        ChangeCanon(item);
}

void PreviewSkinContainer::ChangeBody(const ShopItem& item) {
    Remove(bodyIcon);
    auto& body = dynamic_cast<BodyIcon&>(item.icon(widgets.bodyHolder));
    bodyIcon = &body;
    if (color)
        body.SetColor(color->colorSet);
    // The holders move, not the wheels, so wheels already mounted follow a new body without being
    // rebuilt. The body needs at least as many axles as there are holders, or `at` throws.
    for (std::size_t i = 0; i < widgets.wheelsHolder.size(); ++i) {
        const Node& axle = *body.wheelHolders.at(i);
        engine::RectOf(*widgets.wheelsHolder[i]).SetLocalPosition(axle.LocalPosition());
        widgets.wheelsHolder[i]->SetLocalScale(axle.LocalScale());
    }
}

void PreviewSkinContainer::ChangeWheels(const ShopItem& item) {
    for (const Ref<ShopItemIcon>& wheel : wheels)
        Remove(wheel);
    wheels.clear();
    for (Node* holder : widgets.wheelsHolder)
        wheels.push_back(&item.icon(*holder));
}

void PreviewSkinContainer::ChangeCanon(const ShopItem& item) {
    Remove(canon);
    canon = &item.icon(widgets.canonHolder);
}

void PreviewSkinContainer::ChangeColor(const ColorItem& item) {
    color = &item;
    widgets.gunHub.color = item.colorSet.extraColor;
    if (bodyIcon)
        bodyIcon->SetColor(item.colorSet);
}

} // namespace game

#pragma once

#include "garage/shop/views/shop_item_icon.h"

namespace game {

/// An icon of a whole vehicle, with wheels that can be swapped.
class ShopCarIcon : public ShopItemIcon {
public:
    struct Widgets {
        PaintedImages images;
        /// May be null.
        engine::Image* gradientImage = nullptr;
        Node& firstWheelHolder;
        Node& backWheelHolder;
    };

    explicit ShopCarIcon(Widgets widgets) : widgets(std::move(widgets)) {}

    void SetColor(const ColorSet& clr) override;
    /// Replaces the front wheel or the back one.
    void setWheel(const std::function<ShopItemIcon&(Node& parent)>& wheelIcon, bool first);

private:
    Widgets widgets;
    Ref<ShopItemIcon> firstWheel;
    Ref<ShopItemIcon> backWheel;
};

} // namespace game

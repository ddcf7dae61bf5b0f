#pragma once

#include "contracts/common.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace game {

struct ColorItem;
struct ShopItem;
class ShopItemIcon;

/// A vehicle put together from the icons of its items.
class PreviewSkinContainer : public engine::Component {
public:
    struct Widgets {
        Node& bodyHolder;
        /// They move to wherever the body has its axles.
        std::vector<Node*> wheelsHolder;
        Node& canonHolder;
        /// The cannon's mount, in the second colour.
        engine::Image& gunHub;
        /// Has the state "OnUpgrade".
        engine::Animator& anim;
    };

    explicit PreviewSkinContainer(Widgets widgets) : widgets(std::move(widgets)) {}

    /// Swaps a part, or repaints.
    void SetCarPart(const ShopItem& item);
    void OnUpgrade();

private:
    void OnCarPartChange(const ShopItem& item);
    void ChangeBody(const ShopItem& item);
    void ChangeWheels(const ShopItem& item);
    void ChangeCanon(const ShopItem& item);
    void ChangeColor(const ColorItem& item);

    Widgets widgets;
    Ref<ShopItemIcon> bodyIcon;
    std::vector<Ref<ShopItemIcon>> wheels;
    Ref<ShopItemIcon> canon;
    const ColorItem* color = nullptr;
    /// The parts on show, by `ItemType`.
    std::array<const ShopItem*, 3> shown{};
};

} // namespace game

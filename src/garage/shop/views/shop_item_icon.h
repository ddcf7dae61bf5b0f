#pragma once

#include "contracts/common.h"

namespace engine {
class Image;
}

// How items are drawn in cells, pop-ups and the preview. `item.icon(parent)` makes one, which fits itself
// into the parent's rectangle.
namespace game {

struct ShopItem;
struct ColorSet;

class ShopItemIcon : public engine::Component {
public:
    virtual void OnInit(const ShopItem&) {}
    virtual void SetColor(const ColorSet&) {}
};

/// The layers of a body that take paint.
struct PaintedImages {
    void Paint(const ColorSet& clr) const;

    std::vector<engine::Image*> firstColor;
    std::vector<engine::Image*> secondColor;
};

class BodyIcon : public ShopItemIcon {
public:
    BodyIcon(PaintedImages images, std::vector<Node*> wheelHolders)
        : wheelHolders(std::move(wheelHolders)), images(std::move(images)) {}

    void SetColor(const ColorSet& clr) override { images.Paint(clr); }

    const std::vector<Node*> wheelHolders;

private:
    PaintedImages images;
};

class WheelIcon : public ShopItemIcon {};
class CanonIcon : public ShopItemIcon {};

/// A swatch, which paints itself in its item's colour.
class ColorIcon : public ShopItemIcon {
public:
    explicit ColorIcon(engine::Image& colorIcon) : colorIcon(colorIcon) {}

    void OnInit(const ShopItem& item) override;
    void SetColor(const ColorSet& clr) override;

private:
    engine::Image& colorIcon;
};

class DoubleColorIcon : public ColorIcon {
public:
    DoubleColorIcon(engine::Image& colorIcon, engine::Image& secondColor)
        : ColorIcon(colorIcon), secondColor(secondColor) {}

    void SetColor(const ColorSet& clr) override;

private:
    engine::Image& secondColor;
};

} // namespace game

/*
 * Declares a shop cell twice, as an interface for the presenter and as the component that draws
 * it, so that the presenter does not depend on widgets.
 */
#pragma once

#include "contracts/progress.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace game {

// Being selected and being equipped are separate marks: a locked item can be selected without
// being equipped.
class INewItemShopIconView {
public:
    virtual ~INewItemShopIconView() = default;

    virtual void SetSelected(bool selected) = 0;
    virtual void SetEquipped(bool equipped) = 0;
    /// Shows the lock exactly when the item is locked.
    virtual void SetUnlocked() = 0;

    // Raised with the cell's own item, locked or not; the listener decides what the tap means.
    Event<INewShopItem&> OnSelectButtonClicked;
};

/// One item's cell in the shop's list.
class NewItemShopIconView : public engine::Component, public INewItemShopIconView {
public:
    struct Widgets {
        engine::CanvasGroup& selectionCanvas;
        engine::CanvasGroup& lockedCg;
        engine::CanvasGroup& rewardCanvasGroup;
        engine::CanvasGroup& equippedCanvasGroup;
        engine::Image& spriteImg;
        engine::Text& priceText;
        engine::Button& selectButton;
    };

    NewItemShopIconView(INewShopItem& item, const Widgets& widgets);

    void SetSelected(bool selected) override;
    void SetEquipped(bool equipped) override;
    void SetUnlocked() override;

private:
    // Held by reference, so the item must outlive its cell.
    INewShopItem& item;
    Widgets widgets;
};

} // namespace game

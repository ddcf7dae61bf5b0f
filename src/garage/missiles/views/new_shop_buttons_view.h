/*
 * Declares the shop's buy button and the set of controls that holds it. The presenter works
 * through the interface, yet gets the buy button as a concrete type. Taps come out as events, and
 * the state to show goes in through the methods.
 */
#pragma once

#include "contracts/progress.h"
#include "contracts/screens.h"

namespace engine {
class Button;
class CanvasGroup;
class Graphic;
class Text;
} // namespace engine

namespace game {

class RewardGoldButton;
struct RewardCoinsCallbacks;

/// Offers the selected item for its price, or for an ad.
class NewItemBuyButton : public engine::Component {
public:
    struct Widgets {
        engine::Button& BuyButton;
        engine::Graphic& plate;
        engine::Text& priceText;
        engine::CanvasGroup& priceCanvasGroup;
        engine::CanvasGroup& rewardCanvasGroup;
    };

    explicit NewItemBuyButton(const Widgets& widgets);

    // Has to be called for each newly selected locked item, since the button does not remember
    // which item it offers.
    void Offer(const INewShopItem& item);
    // Flashes the price, to tell the player that the gold does not suffice.
    void ShowShortfall();

    // Carries no item, so the listener must know what is selected.
    Event<> OnBuyButtonClicked;

private:
    Widgets widgets;
};

// What the presenter needs of the controls; showing and hiding them as a whole comes from the
// panel interface.
class INewShopButtonsView : public IUiPanel {
public:
    virtual void ShowBuyButton(bool val) = 0;
    /// Takes a key of the text table.
    virtual void SetItemName(const std::string& name) = 0;
    virtual NewItemBuyButton& BuyButton() const = 0;

    Event<> OnBackButtonClicked;
};

/// The controls round the shop's list.
class NewShopButtonsView : public engine::Component, public INewShopButtonsView {
public:
    struct Widgets {
        NewItemBuyButton& buyButton;
        engine::Text& nameText;
        engine::CanvasGroup& cg;
        engine::Button& backButton;
        RewardGoldButton& rewardGoldButton;
    };

    explicit NewShopButtonsView(const Widgets& widgets) : widgets(widgets) {}

    // Must be called before use: it connects the back button and hands the callbacks to the gold
    // button.
    void Init(RewardCoinsCallbacks& rewardCoinsCallbacks);

    void Show(bool val) override;
    void ShowBuyButton(bool val) override;
    void SetItemName(const std::string& name) override;
    NewItemBuyButton& BuyButton() const override { return widgets.buyButton; }

private:
    Widgets widgets;
};

} // namespace game

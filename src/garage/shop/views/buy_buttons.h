#pragma once

#include "garage/shop/shop_callbacks.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

// The buttons that act on the previewed cell.
namespace game {

class SkinUiContainer;

/// What the three buttons share: the cell that they act for, and the way to the shop.
class CellActionButton : public engine::Component {
public:
    void Init(ShopCallbacks& shop) { shopCallbacks = &shop; }

    /// Acts for this cell from now on.
    void UpdateInfo(SkinUiContainer& cell);
    void UpdateInfo();

protected:
    virtual void Refresh(const SkinUiContainer& cell) = 0;
    /// Does nothing while there is no cell.
    void Send(ShopActionType type) const;

    ShopCallbacks* shopCallbacks = nullptr;
    SkinUiContainer* container = nullptr;
};

/// Sells an offered item.
class BuySkinButton : public CellActionButton {
public:
    BuySkinButton(engine::Button& buyButton, engine::Text& priceText);

private:
    void Refresh(const SkinUiContainer& cell) override;
    void TryToBuy();

    engine::Button& buyButton;
    engine::Text& priceText;
};

/// Claims an item for one ad or several.
class BuySkinRewardButton : public CellActionButton {
public:
    BuySkinRewardButton(engine::Button& buyButton, engine::Text& buyText);

private:
    void Refresh(const SkinUiContainer& cell) override;

    engine::Button& buyButton;
    engine::Text& BuyText;
};

/// Shows an owned part's next level for gold or for an ad, or that there is none.
class BuyUpgradeButton : public CellActionButton {
public:
    struct Widgets {
        engine::Button& upgradeForCoins;
        engine::Button& upgradedForReward;
        engine::Text& priceText;
        engine::CanvasGroup& mainCG;
        engine::CanvasGroup& buyCoinsCanvasGroup;
        engine::CanvasGroup& buyReward;
        engine::CanvasGroup& MaxLevel;
    };

    explicit BuyUpgradeButton(const Widgets& widgets);

private:
    void Refresh(const SkinUiContainer& cell) override;

    Widgets widgets;
};

} // namespace game

#pragma once

#include "garage/shop/shop_callbacks.h"

namespace engine {
class Button;
class CanvasGroup;
class ParticleSystem;
} // namespace engine

namespace game {

class BuySkinButton;
class BuySkinRewardButton;
class BuyUpgradeButton;
class InfoPanel;
class PreviewSkinContainer;
class RewardGoldButton;
class ShopPanel;
class SkinUiContainer;
class UiTotalStatsPanel;
struct LeagueCallbacks;

/// The garage screen. It holds no game state: every button becomes an action of the shop, and every change
/// comes back as a notice, which it hands to the views concerned.
class UiShop : public engine::Component {
public:
    struct Widgets {
        std::map<ItemType, ShopPanel*> shopPanels;
        RewardGoldButton& rewardGoldButton;
        engine::CanvasGroup& cg;
        engine::CanvasGroup& mainGaragePanel;
        /// What the pages of the three kinds of part share.
        engine::CanvasGroup& carItemCommon;
        BuySkinButton& buyButton;
        BuySkinRewardButton& buyRewardButton;
        engine::Button& closeShopButton;
        BuyUpgradeButton& buyUpgradeButton;
        InfoPanel& infoPanel;
        engine::ParticleSystem& upgradePs;
        PreviewSkinContainer& shopPreviewContainer;
        UiTotalStatsPanel& uiStatPanel;
    };

    explicit UiShop(Widgets widgets) : widgets(std::move(widgets)) {}

    /// Before the shop's load step. The screen starts hidden, on its main page.
    void Init(LeagueCallbacks& leagueCallbacks, ShopCallbacks& shopCallbacks, SkinCallbacks& skinManager,
              Action closeShop, Action updateShopIndicator);

    void OpenShop(bool val);
    void OpenPanel(ItemType itemType, bool val);
    /// Back to the main page, or from there out of the garage.
    void ClosePanel();
    /// Refreshes every cell and button, as after a change of the gold.
    void UpdateAllInfo();

private:
    void Subscribe();
    void InitChildControllers(LeagueCallbacks& leagueCallbacks);
    ShopPanel& PanelOf(ItemType type) const { return *widgets.shopPanels.at(type); }

    void OnLoadData();
    void OnRankChanged();
    void OnShopAction(ShopActionType type, ShopItem& item);
    void OnItemPreview(SkinUiContainer& container);
    void OnUpgrade(ShopItem& item);
    void RestorePreview();
    void UpdateTotalStats();
    void UpdateShopIndicators(const ShopItem& item);

    Widgets widgets;
    ShopCallbacks* shopCallbacks = nullptr;
    SkinCallbacks* skinManager = nullptr;
    Action closeShop;
    Action updateShopIndicator;
    /// The open list, if any.
    ShopPanel* lastPanel = nullptr;
};

} // namespace game

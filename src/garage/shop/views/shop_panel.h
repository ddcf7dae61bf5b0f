#pragma once

#include "garage/shop/shop_callbacks.h"

namespace engine {
class Button;
class CanvasGroup;
class Graphic;
class ScrollView;
class Text;
} // namespace engine

// The garage's four lists.
namespace game {

class BuySkinRewardButton;
class ShopItemIcon;
class SkinUiContainer;
struct LeagueCallbacks;

/// The button on the main page that opens a list; it shows the equipped item.
class ShopPanelButton : public engine::Component {
public:
    struct Widgets {
        engine::Button& openPanelButton;
        Node& iconHolder;
        Node& NewIndicator;
        engine::Text& lvlText;
    };

    explicit ShopPanelButton(const Widgets& widgets) : widgets(widgets) {}

    void Init(Action openAction);
    void OnSelect(const ShopItem& equipped);
    void UpdateLvltext();
    void UpdateInfo(bool val) { widgets.NewIndicator.SetActive(val); }
    void SetColor(const ColorSet& color);

private:
    Widgets widgets;
    Ref<ShopItemIcon> shopItemicon;
    const ShopItem* item = nullptr;
};

/// The items of one type, each in a cell.
class ShopPanel : public engine::Component {
public:
    struct Widgets {
        engine::CanvasGroup& cg;
        engine::ScrollView& scroll;
        std::function<SkinUiContainer&(Node& parent, ShopItem&)> containerPrefab;
        /// Moves onto the previewed cell.
        Node& selectorImage;
        /// Shown while an owned item is previewed; may be null.
        Node* helpPreviewText = nullptr;
    };

    struct Collaborators {
        LeagueCallbacks& leagueCallbacks;
        ShopCallbacks& shopCallbacks;
        /// Asks the screen to open this list.
        Action openAction;
        std::function<void(SkinUiContainer&)> updateItemInfo;
    };

    ShopPanel(ItemType itemType, Widgets widgets) : itemType(itemType), widgets(std::move(widgets)) {}

    virtual void Init(const Collaborators& collaborators);
    /// Equips the equipped item once more, so that the shop's notices fill the screen.
    void OnDataLoaded();
    void OpenPanel(bool val);
    void OnShopAction(ShopActionType type, ShopItem& item);

    virtual void OnItemPreview(SkinUiContainer&) {}
    virtual void ColorAllElements(const ColorSet& color);
    void UpdateAllElements();
    virtual void UpdateShopButton() {}
    /// Buys the previewed item.
    void TryToBuy();
    /// Null before the load.
    const ShopItem* SelectedItem() const;

    const ItemType itemType;

protected:
    virtual void OnSelection(ShopItem& item);
    virtual void OnUpgrade();
    virtual void OnChangeRVCount() {}

    ShopCallbacks* shopCallbacks = nullptr;

private:
    SkinUiContainer& CellOf(const ShopItem& item) const;
    void OnPreview(const ShopItem& item);

    Widgets widgets;
    std::function<void(SkinUiContainer&)> updateItemInfo;
    /// In catalogue order.
    std::vector<SkinUiContainer*> skinUiContainers;
    SkinUiContainer* selectedContainer = nullptr;
    SkinUiContainer* previewContainer = nullptr;
};

/// A list with a button on the main page, which it keeps up to date.
class ShopCarPartPanel : public ShopPanel {
public:
    ShopCarPartPanel(ItemType itemType, Widgets widgets, ShopPanelButton& shopPanelButton)
        : ShopPanel(itemType, std::move(widgets)), shopPanelButton(shopPanelButton) {}

    void Init(const Collaborators& collaborators) override;
    void ColorAllElements(const ColorSet& color) override;
    void UpdateShopButton() override;

protected:
    ShopPanelButton& shopPanelButton;

private:
    void OnSelection(ShopItem& item) override;
    void OnUpgrade() override;
};

/// The list of colours, which has its own card for the previewed one.
class ShopColorPanel : public ShopCarPartPanel {
public:
    struct ColorWidgets {
        engine::Graphic& nameBg;
        engine::Graphic& imageBg2;
        engine::Text& colorName;
        BuySkinRewardButton& buySkinRewardButton;
    };

    ShopColorPanel(Widgets widgets, ShopPanelButton& shopPanelButton, const ColorWidgets& colorWidgets)
        : ShopCarPartPanel(ItemType::Color, std::move(widgets), shopPanelButton), colorWidgets(colorWidgets) {
    }

    void Init(const Collaborators& collaborators) override;
    void OnItemPreview(SkinUiContainer& container) override;
    /// The swatches keep their own colours.
    void ColorAllElements(const ColorSet& color) override { shopPanelButton.SetColor(color); }

private:
    void OnChangeRVCount() override;

    ColorWidgets colorWidgets;
};

} // namespace game

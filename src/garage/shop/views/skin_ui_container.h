#pragma once

#include "garage/shop/shop_callbacks.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

// The cells of the garage's lists.
namespace game {

class ShopItemIcon;
struct LeagueCallbacks;

/// One item in a list. A press equips an owned item and previews any other.
class SkinUiContainer : public engine::Component {
public:
    struct Widgets {
        engine::Button& button;
        Node& iconHolder;
        /// Marks the equipped item.
        Node& selectImage;
        engine::CanvasGroup& lockIcon;
    };

    SkinUiContainer(ShopItem& item, const Widgets& widgets);

    virtual void Init(LeagueCallbacks& leaguesCallbacks, ShopCallbacks& shopCallbacks);
    virtual void UpdateInfo();

    ShopItem& item;
    ShopItemIcon& itemIcon;
    /// The cell offers its item for ads.
    bool buyForReward = false;

protected:
    ShopCallbacks* shopCallbacks = nullptr;

private:
    Widgets widgets;
};

/// Covers the cell of a part that a later league brings.
class LeagueLockContainer : public engine::Component {
public:
    struct Widgets {
        engine::CanvasGroup& cgGroup;
        engine::Image& leagueGearIcon;
        Node& leagueBGParent;
        engine::CanvasGroup& rewardedVisual;
    };
    using BackgroundTemplate = std::function<void(Node& parent, LeagueType)>;

    LeagueLockContainer(const Widgets& widgets, BackgroundTemplate buildBackground)
        : widgets(widgets), buildBackground(std::move(buildBackground)) {}

    void Init(LeagueType league, LeagueCallbacks& leagueCallbacks);
    void Show(bool isAvailible);
    void SetCanBuyForReward(bool val);

private:
    Widgets widgets;
    BackgroundTemplate buildBackground;
};

class SkinCarPartUiContainer : public SkinUiContainer {
public:
    struct PartWidgets {
        LeagueLockContainer& leagueLockContainer;
        engine::CanvasGroup& priceCanvasgroup;
        engine::Text& priceText;
        engine::CanvasGroup& levelCG;
        engine::Text& levelText;
    };

    SkinCarPartUiContainer(ShopItem& item, const Widgets& widgets, const PartWidgets& partWidgets)
        : SkinUiContainer(item, widgets), partWidgets(partWidgets) {}

    void Init(LeagueCallbacks& leaguesCallbacks, ShopCallbacks& shopCallbacks) override;
    void UpdateInfo() override;

private:
    PartWidgets partWidgets;
};

/// Colours are had for ads alone.
class SkinColorUiContainer : public SkinUiContainer {
public:
    SkinColorUiContainer(ShopItem& item, const Widgets& widgets) : SkinUiContainer(item, widgets) {
        buyForReward = true;
    }
};

} // namespace game

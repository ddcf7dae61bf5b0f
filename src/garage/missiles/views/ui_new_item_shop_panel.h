#pragma once

#include "contracts/canvas_group_helper.h"
#include "contracts/screens.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

/// The shop's page: the list of items, and the previews of the selected one.
class UiNewItemShopPanel : public engine::Component, public IUiPanel {
public:
    struct Widgets {
        engine::CanvasGroup& canvasGroup;
        Node& itemContainer;
        std::vector<engine::Image*> previews;
        engine::ParticleSystem& unlockSparks;
    };

    explicit UiNewItemShopPanel(Widgets widgets) : widgets(std::move(widgets)) {}

    void Show(bool val) override { CanvasGroupHelper::OpenCG(widgets.canvasGroup, val); }
    Node& ItemContainer() const { return widgets.itemContainer; }
    void Celebrate() { widgets.unlockSparks.Play(); }

    void Preview(Picture icon) {
        for (engine::Image* preview : widgets.previews)
            preview->picture = icon;
    }

private:
    Widgets widgets;
};

/// Opens the page from the garage, and shows what is equipped.
class NewItemCategoryButton : public engine::Component {
public:
    NewItemCategoryButton(engine::Button& openPanelButton, engine::Image& iconImg)
        : openPanelButton(openPanelButton), iconImg(iconImg) {}

    void SetEquipedItem(Picture icon) { iconImg.picture = icon; }

    engine::Button& openPanelButton;

private:
    engine::Image& iconImg;
};

} // namespace game

/*
 * Drives the buy button and the controls round the list. Clicks are passed on as events without
 * any decision here, and the presenter calls back in to change what is shown.
 */
#include "garage/missiles/views/new_shop_buttons_view.h"

#include "contracts/canvas_group_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "garage/shop/views/price_flash.h"
#include "garage/shop/views/reward_gold_button.h"
#include "shell/localization/tr.h"

namespace game {

using CanvasGroupHelper::OpenCG;

NewItemBuyButton::NewItemBuyButton(const Widgets& widgets) : widgets(widgets) {
    widgets.BuyButton.onClick.Subscribe(*this, [this] { OnBuyButtonClicked.Raise(); });
}

// Exactly one of the two groups is open afterwards. An item priced at 500 gets a green plate with
// 500 on it; a reward item gets a purple plate and the ad group, and its price text is set but
// stays in the closed group.
void NewItemBuyButton::Offer(const INewShopItem& item) {
    widgets.priceText.SetText(std::to_string(item.Price()));
    widgets.plate.color = item.IsReward() ? engine::theme::purple : engine::theme::green;
    OpenCG(widgets.priceCanvasGroup, !item.IsReward());
    OpenCG(widgets.rewardCanvasGroup, item.IsReward());
}

void NewItemBuyButton::ShowShortfall() {
    FlashPrice(widgets.priceText);
}

void NewShopButtonsView::Init(RewardCoinsCallbacks& rewardCoinsCallbacks) {
    widgets.rewardGoldButton.Init(rewardCoinsCallbacks);
    // Until this has run, a tap on the back button raises nothing.
    widgets.backButton.onClick.Subscribe(*this, [this] { OnBackButtonClicked.Raise(); });
}

void NewShopButtonsView::Show(bool val) {
    OpenCG(widgets.cg, val);
}

void NewShopButtonsView::ShowBuyButton(bool val) {
    // Switches the whole node rather than a canvas group, unlike the other parts here.
    widgets.buyButton.GetNode().SetActive(val);
}

void NewShopButtonsView::SetItemName(const std::string& name) {
    Localize(widgets.nameText, name);
}

} // namespace game

/*
 * Keeps the coin label in step with the wallet: the currency manager's change event brings a type
 * and an amount, and the map from type to widgets picks the label to write.
 */
#include "app/screens/ui_currency_panel.h"

#include "contracts/canvas_group_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

UiCurrencyPanel::UiCurrencyPanel(const CurrencyPanelMono& view, ICurrencyManager& currencyManager,
                                 Action onCoinClick)
    : cg(view.cg), currencyButtons{{CurrencyType::Gold, view.coinButton}} {
    // An empty action leaves the button without a subscriber.
    if (onCoinClick)
        view.coinButton.button.onClick.Subscribe(*this, std::move(onCoinClick));
    currencyManager.OnCurrencyChange.Subscribe(*this, &UiCurrencyPanel::OnCurrencyChange);
}

void UiCurrencyPanel::Show(bool val) {
    CanvasGroupHelper::OpenCG(cg, val);
}

void UiCurrencyPanel::ShowButton(bool val) {
    for (const auto& [type, entry] : currencyButtons)
        entry.button.GetNode().SetActive(val);
}

void UiCurrencyPanel::OnCurrencyChange(CurrencyType type, int amount) {
    // Gold is the only key in the map, so changes of other currencies are ignored.
    if (const auto entry = currencyButtons.find(type); entry != currencyButtons.end())
        entry->second.valueText.SetText(std::to_string(amount));
}

} // namespace game

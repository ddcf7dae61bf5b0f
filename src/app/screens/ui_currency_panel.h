/*
 * Separates the coin panel into an interface, a plain view of widget references and the class that
 * works on them. The panel copies the references out of the view, so the widgets must live on, but
 * the view need not.
 */
#pragma once

#include "contracts/currency.h"
#include "contracts/screens.h"

#include <map>

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

namespace game {

class IUiCurrencyPanel : public IUiPanel {
public:
    virtual void ShowButton(bool val) = 0;
};

struct CurrencyButton {
    engine::Button& button;
    engine::Text& valueText;
};

/// The widgets of the coin panel.
struct CurrencyPanelMono {
    engine::CanvasGroup& cg;
    CurrencyButton coinButton;
};

/// Shows what is in the wallet.
class UiCurrencyPanel : public engine::Object, public IUiCurrencyPanel {
public:
    UiCurrencyPanel(const CurrencyPanelMono& view, ICurrencyManager& currencyManager, Action onCoinClick);

    void Show(bool val) override;
    void ShowButton(bool val) override;

private:
    void OnCurrencyChange(CurrencyType type, int amount);

    engine::CanvasGroup& cg;
    // CurrencyButton holds references and has no default state, so operator[] will not compile on
    // this map.
    std::map<CurrencyType, CurrencyButton> currencyButtons;
};

} // namespace game

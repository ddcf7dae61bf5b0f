#include "shell/currency_manager.h"

#include "shell/save/save_data_callbacks.h"
#include "shell/save/stored_values.h"

namespace game {

CurrencyManager::CurrencyManager(SaveDataCallbacks& saveDataCallbacks)
    : progress(saveDataCallbacks.gamePlaySaveCallbacks) {
    OnCurrencyChange.Subscribe(*this, [this](CurrencyType type, int amount) {
        // Until the saved gold is in the wallet, writing the wallet's amount would lose it.
        if (type != CurrencyType::Gold || holdsSavedGold)
            progress.SaveCurrency(type, amount);
    });
}

void CurrencyManager::AddCurrency(CurrencyType type, int val) {
    int& amount = currencyCollection.at(type);
    amount = AddClamped(amount, val);
    OnCurrencyChange.Raise(type, amount);
}

void CurrencyManager::OnDataLoaded() {
    holdsSavedGold = true;
    AddCurrency(CurrencyType::Gold, progress.Coins());
}

} // namespace game

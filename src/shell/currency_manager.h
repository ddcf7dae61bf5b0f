#pragma once

#include "contracts/common.h"
#include "contracts/currency.h"

#include <map>

namespace game {

class GamePlaySaveCallbacks;
struct SaveDataCallbacks;

/// The wallet. Amounts stay between 0 and the largest integer; nothing checks that one suffices, so ask
/// `IsEnought` before spending. Gold is saved at every change; ad tickets start at 0 in every run.
class CurrencyManager : public ICurrencyManager, public IOnDataLoaded, public engine::Object {
public:
    explicit CurrencyManager(SaveDataCallbacks& saveDataCallbacks);

    bool IsEnought(CurrencyType type, int val) const override { return GetCurrencyCount(type) >= val; }
    void AddCurrency(CurrencyType type, int val) override;
    int GetCurrencyCount(CurrencyType type) const override { return currencyCollection.at(type); }

    /// Adds the saved gold.
    void OnDataLoaded() override;

private:
    GamePlaySaveCallbacks& progress;
    std::map<CurrencyType, int> currencyCollection{{CurrencyType::Gold, 0}, {CurrencyType::AdTicket, 0}};
    bool holdsSavedGold = false;
};

} // namespace game

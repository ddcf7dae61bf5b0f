#pragma once

#include "contracts/common.h"

namespace game {

enum class CurrencyType { Gold, AdTicket };

/// The wallet.
class ICurrencyManager {
public:
    virtual ~ICurrencyManager() = default;

    virtual bool IsEnought(CurrencyType type, int val) const = 0;
    /// Negative to spend.
    virtual void AddCurrency(CurrencyType type, int val) = 0;
    virtual int GetCurrencyCount(CurrencyType type) const = 0;

    /// With the new amount, after every `AddCurrency`.
    Event<CurrencyType, int> OnCurrencyChange;
};

} // namespace game

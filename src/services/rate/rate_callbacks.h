#pragma once

#include "contracts/common.h"

namespace game {

/// The hub between the rate-us logic and its panel.
struct RateCallbacks {
    Action onButtonOpen;
    Action onClose;
    Action onRate;
    Action onRefuse;
    /// Filled in by the panel.
    Action closePanel = [] {};
};

} // namespace game

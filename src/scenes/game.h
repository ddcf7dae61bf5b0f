#pragma once

#include "contracts/analytics.h"
#include "contracts/common.h"

namespace game {

/// Cratertide on a running engine: sets up what outlives the two scenes, and schedules the first of them.
class Game : public engine::Object {
public:
    Game();
    ~Game() override;

    /// Every event that reaches either analytics service.
    Event<const std::string&, const AnalyticParams&> onAnalyticsEvent;
};

} // namespace game

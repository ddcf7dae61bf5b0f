#pragma once

#include "contracts/analytics.h"
#include "contracts/common.h"

namespace game {

struct ApplicationServices;

/// Cratertide on a running engine: sets up what outlives the two scenes, and schedules the first of them.
class Game : public engine::Object {
public:
    Game();
    ~Game() override;

    /// Every event that reaches either analytics service.
    Event<const std::string&, const AnalyticParams&> onAnalyticsEvent;

private:
    void BuildLoadingScene(Node& root);

    std::unique_ptr<ApplicationServices> services;
};

} // namespace game

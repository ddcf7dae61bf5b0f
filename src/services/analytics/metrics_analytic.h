#pragma once

#include "services/analytics/analytics_sdks.h"

namespace game {

/// A sink that drops every event.
class AnalyticBase : public IAnalytic {
public:
    void SendEvent(const std::string&, const AnalyticParams&) override {}
};

/// Hands each event to the analytics service and has it sent at once.
class MetricsAnalytic : public AnalyticBase {
public:
    explicit MetricsAnalytic(IAnalyticsSdk& sdk) : sdk(sdk) {}

    void SendEvent(const std::string& eventName, const AnalyticParams& param) override {
        sdk.ReportEvent(eventName, param);
        sdk.SendEventsBuffer();
    }

private:
    IAnalyticsSdk& sdk;
};

} // namespace game

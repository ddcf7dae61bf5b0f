#pragma once

#include "contracts/common.h"
#include "services/analytics/analytics_sdks.h"
#include "services/local/analytics_file.h"

namespace game {

/// Both analytics services, writing to one local file for as long as the user allows it.
class LocalAnalytics : public engine::Object, public IAnalyticsSdk, public ISecondAnalytics {
public:
    using Listeners = Event<const std::string&, const AnalyticParams&>;

    /// The listeners hear every event, also those that are not stored.
    LocalAnalytics(AnalyticsFile file, const Listeners& listeners)
        : file(std::move(file)), listeners(listeners) {}

    void ReportEvent(const std::string& name, const AnalyticParams& params) override;
    void SendEventsBuffer() override { file.Flush(); }

    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override;
    /// Only analytics storage matters here; nothing is kept for ads.
    void SetConsent(ConsentKind kind, bool granted) override;
    void SetCollectionEnabled(bool enabled) override { isCollectionEnabled = enabled; }
    void LogEvent(const std::string& name, const AnalyticParams& params) override;

private:
    AnalyticsFile file;
    const Listeners& listeners;
    bool mayStore = true;
    bool isCollectionEnabled = false;
};

} // namespace game

#pragma once

#include "contracts/ads.h"
#include "services/ads/ad_mediation_sdk.h"
#include "services/analytics/analytics_sdks.h"

#include <map>

namespace game {

class InternetConnetction;

/// Tells the analytics services about ads: the first how each went, the second what it earned.
class AdReporter : public engine::Object {
public:
    AdReporter(IAnalytic& analytic, ISecondAnalytics& secondAnalytics, const IAdMediationSdk& sdk,
               const InternetConnetction& connection);

    void Report(const std::string& eventName, AdFormat format, PLACEMENT_TYPE placement,
                const std::string& result) const;
    /// A missing ad is reported only after a quiet spell on that placement.
    void ReportAvailability(AdFormat format, PLACEMENT_TYPE placement, bool isReady);
    void ReportRevenue(const AdInfo& ad) const;

    void Advance(float seconds);

private:
    void OnDependenciesChecked(DependencyStatus status);

    IAnalytic& analytic;
    ISecondAnalytics& secondAnalytics;
    const IAdMediationSdk& sdk;
    const InternetConnetction& connection;
    std::map<PLACEMENT_TYPE, float> availibleTimers;
    bool isAnalyticsServiceOk = false;
};

} // namespace game

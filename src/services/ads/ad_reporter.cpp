/*
 * Sends ad events to analytics: Report goes to the main service, and ReportRevenue to the second
 * one, which must first have passed its dependency check. ReportAvailability stands in front of
 * Report and holds back repeated bad news with a timer for each placement. Advance must be called
 * regularly to run those timers down, or a placement would stay quiet until an ad is ready.
 */
#include "services/ads/ad_reporter.h"

#include "services/connectivity/internet_connetction.h"
#include "services/texts.h"

namespace game {
namespace {

constexpr float quietSeconds = 30;

// std::get throws if a value is not a string, so this suits only parameters that are all text.
// That is why Report passes even the connection as "1" or "0".
void LogInDevelopmentBuilds([[maybe_unused]] const AnalyticParams& params) {
#ifndef NDEBUG
    for (const AnalyticParam& param : params)
        Log::Info("{} {}", param.key, std::get<std::string>(param.value));
#endif
}

} // namespace

AdReporter::AdReporter(IAnalytic& analytic, ISecondAnalytics& secondAnalytics, const IAdMediationSdk& sdk,
                       const InternetConnetction& connection)
    : analytic(analytic), secondAnalytics(secondAnalytics), sdk(sdk), connection(connection) {
    // The answer may come after this object is gone, so the callback holds a reference that it can
    // test instead of a bare pointer.
    secondAnalytics.CheckDependencies([self = Ref<AdReporter>(this)](DependencyStatus status) {
        if (self)
            self->OnDependenciesChecked(status);
    });
}

void AdReporter::OnDependenciesChecked(DependencyStatus status) {
    isAnalyticsServiceOk = status == DependencyStatus::Available;
    if (isAnalyticsServiceOk)
        Log::Info("The second analytics service is ready");
    else
        Log::Error("Ad revenue goes unreported: the second analytics service is {}", NameOf(status));
}

void AdReporter::Report(const std::string& eventName, AdFormat format, PLACEMENT_TYPE placement,
                        const std::string& result) const {
    const AnalyticParams params{{"ad_type", texts::LowerCased(std::string(NameOf(format)))},
                                {"placement", std::string(NameOf(placement))},
                                {"result", result},
                                {"connection", connection.IsHasConnection() ? "1" : "0"}};
    LogInDevelopmentBuilds(params);
    analytic.SendEvent(eventName, params);
}

void AdReporter::ReportAvailability(AdFormat format, PLACEMENT_TYPE placement, bool isReady) {
    float& timer = availibleTimers[placement];
    // Good news always passes and restarts the timer; bad news passes only when it has run out. If
    // "not ready" is reported at 0 seconds, another at 10 is dropped, a "ready" at 12 is sent, and
    // "not ready" is then dropped until 42.
    if (!isReady && timer > 0)
        return;
    timer = quietSeconds;
    Report("video_ads_available", format, placement, isReady ? "success" : "not_available");
}

void AdReporter::ReportRevenue(const AdInfo& ad) const {
    // An exact comparison works here, because the marker is a constant that a double holds exactly
    // and not the result of a calculation.
    if (ad.revenue == AdInfo::unknownRevenue) {
        Log::Info(" REVENUE -1");
        return;
    }
    if (!isAnalyticsServiceOk)
        return;

    Log::Info("Revenue of a {} ad: {}", ad.adFormat, ad.revenue);
    // One payment becomes two events with the same value, so a total over both would count it
    // twice.
    secondAnalytics.LogEvent("purchase", {{"adUnitIdentifier", ad.adUnitIdentifier},
                                          {"currency", "USD"},
                                          {"networkName", ad.networkName},
                                          {"value", ad.revenue},
                                          {"location", sdk.CountryCode()}});
    secondAnalytics.LogEvent("ad_impression", {{"ad_platform", sdk.PlatformName()},
                                               {"ad_source", ad.networkName},
                                               {"ad_unit_name", ad.adUnitIdentifier},
                                               {"ad_format", ad.adFormat},
                                               {"value", ad.revenue},
                                               {"currency", "USD"}});
}

void AdReporter::Advance(float seconds) {
    // A timer may stop slightly below zero and stay there, which does no harm, as
    // ReportAvailability asks only whether it is above zero.
    for (auto& [placement, timer] : availibleTimers)
        if (timer > 0)
            timer -= seconds;
}

} // namespace game

#pragma once

#include "contracts/analytics.h"

#include <functional>

namespace game {

/// The service that hears what the player does.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void ReportEvent(const std::string& name, const AnalyticParams& params) = 0;
    virtual void SendEventsBuffer() = 0;
};

enum class DependencyStatus { Available, Unavailable };
enum class ConsentKind { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };

/// The service that hears what ads earn.
class ISecondAnalytics {
public:
    virtual ~ISecondAnalytics() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void SetConsent(ConsentKind kind, bool granted) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticParams& params) = 0;
};

} // namespace game

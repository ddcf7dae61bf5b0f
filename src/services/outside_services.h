#pragma once

#include <string>

namespace Orvet {
class IConsentManagementSdk;
}

namespace Velmora::Application::Identity {
class IAppIdProvider;
}

namespace game {

class IAdMediationSdk;
class IAnalyticsSdk;
class ISecondAnalytics;

/// Finds out where an install came from.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void Initialize(const std::string& developerKey, const std::string& applicationId) = 0;
    virtual void Start() = 0;
};

class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void ActivateApp() = 0;
};

/// Everything that another party could provide, each behind a narrow interface.
struct OutsideServices {
    IAdMediationSdk& ads;
    IAnalyticsSdk& analytics;
    ISecondAnalytics& secondAnalytics;
    IAttributionService& attribution;
    ISocialService& social;
    Orvet::IConsentManagementSdk& cmp;
    Velmora::Application::Identity::IAppIdProvider& appId;
};

/// A blank user id is not passed on.
void StartAttribution(const OutsideServices& services, const std::string& developerKey,
                      const std::string& userId);
/// Activates or initialises the social service, and switches the second analytics service's collection on.
void StartSocialAndCollection(const OutsideServices& services);

} // namespace game

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Orvet {

struct ServiceConsent {
    std::string service;
    bool granted = false;
};

using ServiceConsents = std::vector<ServiceConsent>;

struct CmpStatus {
    struct Location {
        std::string countryCode;
        std::string regionCode;
    };

    bool shouldCollectConsent = false;
    ServiceConsents consents;
    bool bannerRequiredAtLocation = false;
    Location location;
};

struct CmpOptions {
    std::string settingsId;
    std::string objectName;
    int initTimeoutMillis = 0;
    int requestTimeoutMillis = 0;
    bool debugMode = false;
    /// Passes the answers on to the services that they concern.
    bool consentMediation = false;
    bool disableSystemBackButton = false;
};

/// The consent-management platform (CMP): it knows where the user is and asks what the law there requires.
class IConsentManagementSdk {
public:
    using ErrorHandler = std::function<void(const std::string& message)>;

    virtual ~IConsentManagementSdk() = default;

    virtual void Configure(const CmpOptions& options) = 0;
    virtual void Initialize(std::function<void(const CmpStatus&)> onReady, ErrorHandler onError) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowFirstLayer(std::function<void(const ServiceConsents&)> onResponse) = 0;
    virtual void ClearUserSession(ErrorHandler onError) = 0;
};

} // namespace Orvet

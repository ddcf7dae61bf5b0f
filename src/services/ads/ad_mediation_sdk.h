#pragma once

#include "contracts/common.h"

namespace game {

enum class AdFormat { Interstitial, Rewarded, Banner };

struct AdInfo {
    static constexpr double unknownRevenue = -1;

    double revenue = unknownRevenue;
    std::string adUnitIdentifier;
    std::string networkName;
    std::string adFormat;
};

/// What happens to the ads of one format. A reward always comes before `hidden`.
struct AdEvents {
    Event<> loaded;
    Event<> loadFailed;
    Event<> displayed;
    Event<> displayFailed;
    Event<> clicked;
    Event<> rewardReceived;
    Event<> hidden;
    Event<const AdInfo&> revenuePaid;
};

/// What the ad service must know before it starts.
struct AdSdkConfiguration {
    std::string sdkKey;
    bool hasUserConsent = false;
    bool isAgeRestrictedUser = false;
    bool doNotSell = false;
    std::optional<std::string> userId;
};

/// Ads of several networks behind one interface. Every answer comes on a later frame.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    virtual std::string PlatformName() const = 0;
    virtual void Configure(const AdSdkConfiguration& configuration) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    /// Known once it is initialised.
    virtual std::string CountryCode() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    /// At the bottom centre. It loads by itself.
    virtual void CreateBanner(const std::string& unitId, Color background) = 0;
    virtual void SetBannerVisible(const std::string& unitId, bool visible) = 0;

    AdEvents& EventsOf(AdFormat format) { return events.at(static_cast<std::size_t>(format)); }

    Event<> onInitialized;

private:
    std::array<AdEvents, static_cast<std::size_t>(AdFormat::Banner) + 1> events;
};

} // namespace game

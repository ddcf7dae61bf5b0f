#pragma once

#include "services/ads/ad_mediation_sdk.h"

#include <set>

namespace game {

class AdCard;

/// Ads without a network: a card that is up for a few seconds. A phone suspends a game behind an ad, and so
/// does this, so that nobody is sunk while watching one.
class LocalAds : public engine::Object, public IAdMediationSdk {
public:
    using CardTemplate = std::function<AdCard&(Node& parent, bool rewarded)>;

    LocalAds(CardTemplate cardTemplate, float adSeconds);
    ~LocalAds() override;

    std::string PlatformName() const override { return "local"; }
    /// These ads are the same for everybody, so they need neither consent nor a user id.
    void Configure(const AdSdkConfiguration&) override {}
    void Initialize() override;
    bool IsInitialized() const override { return isInitialized; }
    std::string CountryCode() const override;
    void ShowMediationDebugger() override;

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;

    /// There are no local banners: the load fails, as on a network with nothing to show.
    void CreateBanner(const std::string& unitId, Color background) override;
    void SetBannerVisible(const std::string&, bool) override {}

private:
    struct Showing {
        AdFormat format;
        std::string unitId;
        Ref<AdCard> card;
        int frames = 0;
    };

    void Display();
    void Play();
    void Finish(bool watched);

    CardTemplate cardTemplate;
    float adSeconds;
    bool isInitialized = false;
    std::set<AdFormat> loaded;
    std::optional<Showing> showing;
};

} // namespace game

#pragma once

#include "contracts/pop_ups.h"
#include "services/ads/ad_reporter.h"
#include "services/ads/time_manager.h"

namespace game {

/// The game's only contact with the ad service. It starts the service, on which the loading of saved data
/// waits; shows interstitials between matches and rewarded ads on request; and reloads what failed to load.
class AdMediationManager : public engine::Component, public engine::SingleInstance<AdMediationManager> {
public:
    struct Settings {
        std::string sdkKey;
        std::string interstitialAdUnitId;
        std::string rewardedAdUnitId;
        std::string bannerAdUnitId;
        /// Seconds of game time between interstitials.
        float InterstitialPeriodTime = 0;
        bool ShowDebuger = false;
        bool ignoreAds = false;
    };

    struct Surroundings {
        IAdMediationSdk& sdk;
        ISecondAnalytics& secondAnalytics;
        const InternetConnetction& internetConnetction;
        bool gdprConsent = false;
        std::string userId;
    };

    AdMediationManager(Settings settings, Surroundings surroundings);

    MediationCallbacks& Init(IAnalytic& analytic, Action onProceedInitialize, PopUpCallbacks& popUpCallbacks,
                             ITimeManager& timeManager);
    /// `onProceedInitialize` runs when the service answers.
    void InitializeSdk();

    void ShowInterStitial(PLACEMENT_TYPE placement);
    void ShowReward(PLACEMENT_TYPE placement, RewardedAdType type);
    void ShowBanner(bool visible);
    void SubscribeOnRewardClose(const engine::Object& owner, MediationCallbacks::AdClosedHandler handler);

    /// These two report their answer to analytics; the next two do not.
    bool RewardedAdReady(PLACEMENT_TYPE placement);
    bool InterstitialAdReady(PLACEMENT_TYPE placement);
    bool CanTakeReward() const;
    bool RewardedAdReadyNoEvent(PLACEMENT_TYPE placement) const;

    void LoadInterstitial() { Load(AdFormat::Interstitial); }
    void LoadRewardedAd() { Load(AdFormat::Rewarded); }

    void Update() override;

    /// Ads off: no interstitials, and every reward is granted at once.
    bool ignoreAds;

private:
    void OnDisable() override { OnRewardedAdClosed.Clear(); }

    void BindHub();
    void OnSdkInitialized();
    void ListenToCommonEvents(AdFormat format);
    void ListenToInterstitials();
    void ListenToRewardedAds();
    void CreateBanner();
    void ProceedInitialization();

    const std::string& UnitOf(AdFormat format) const;
    void Load(AdFormat format);
    Task<> ReloadAfter(AdFormat format, float seconds);
    bool CheckAndReport(AdFormat format, PLACEMENT_TYPE placement);

    void OnInterstitialHidden();
    void OnRewardedAdHidden();
    void GetReward(bool success);
    void EndRewardedAd(bool success);
    const char* WatchResult() const { return adisClicked ? "clicked" : "watched"; }

    Settings settings;
    Surroundings surroundings;
    IAdMediationSdk& sdk;
    std::optional<AdReporter> reporter;
    ITimeManager* timeManager = nullptr;
    PopUpCallbacks* popUpcallbacks = nullptr;
    Action onProceedInitialize;
    MediationCallbacks hub;
    Event<bool, RewardedAdType> OnRewardedAdClosed;

    RewardedAdType currentRewardedAdType = RewardedAdType::NONE;
    PLACEMENT_TYPE lastPlacement = PLACEMENT_TYPE::NONE;
    bool adisClicked = false;
    bool isAdRequested = false;
    /// Load failures in a row, of both formats together.
    int retryAttempt = 0;
    float curInterTime = 0;
    bool ignoreInterStitial = false;
    bool isBannerCreated = false;
    bool isBannerShown = false;
};

} // namespace game

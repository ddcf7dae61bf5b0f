/*
 * Runs the ad service from its start to the end of each ad. Init must come first, since it creates
 * the reporter and configures the service; InitializeSdk then starts it, and the service's answer
 * subscribes the listeners, loads the first ads and lets the game proceed. Showing a full-screen
 * ad stores its placement in a member, and for a rewarded ad its type too, which the later event
 * handlers read. Such ads are loaded anew after they are hidden or fail, while the banner is
 * created once and then only shown or hidden.
 */
#include "services/ads/ad_mediation_manager.h"

#include "engine/platform/preferences.h"
#include "services/texts.h"

#include <algorithm>

namespace game {
namespace {

/// The wait before a reload doubles this many times, up to 64 seconds.
constexpr int maxBackOffDoublings = 6;

} // namespace

// ignoreAds is declared before the settings member, so it is read before the parameter is moved
// from.
AdMediationManager::AdMediationManager(Settings settings, Surroundings surroundings)
    : ignoreAds(settings.ignoreAds), settings(std::move(settings)), surroundings(std::move(surroundings)),
      sdk(this->surroundings.sdk) {}

MediationCallbacks& AdMediationManager::Init(IAnalytic& analytic, Action proceed, PopUpCallbacks& popUps,
                                             ITimeManager& time) {
    // The event handlers use the reporter without a check, so it has to exist before the service
    // is started.
    reporter.emplace(analytic, surroundings.secondAnalytics, sdk, surroundings.internetConnetction);
    onProceedInitialize = std::move(proceed);
    popUpcallbacks = &popUps;
    timeManager = &time;

    AdSdkConfiguration configuration{.sdkKey = settings.sdkKey, .hasUserConsent = surroundings.gdprConsent};
    // A blank id is left out, so that the service sees no id instead of a blank one.
    if (!texts::IsBlank(surroundings.userId))
        configuration.userId = surroundings.userId;
    sdk.Configure(configuration);
    sdk.onInitialized.Subscribe(*this, &AdMediationManager::OnSdkInitialized);

    BindHub();
    return hub;
}

// The hub's functions hold a bare pointer to this component, and Init returns a reference to the
// member, so neither may be used once the component is gone.
void AdMediationManager::BindHub() {
    hub = {.SubscribeOnAdClosed = std::bind_front(&AdMediationManager::SubscribeOnRewardClose, this),
           .ShowInterstitial = std::bind_front(&AdMediationManager::ShowInterStitial, this),
           .ShowReward = std::bind_front(&AdMediationManager::ShowReward, this),
           .ShowBanner = std::bind_front(&AdMediationManager::ShowBanner, this),
           .IsRewardReady = std::bind_front(&AdMediationManager::RewardedAdReady, this),
           .CanTakeReward = std::bind_front(&AdMediationManager::CanTakeReward, this),
           .CheckRewardReady = std::bind_front(&AdMediationManager::RewardedAdReadyNoEvent, this)};
}

void AdMediationManager::InitializeSdk() {
    sdk.Initialize();
}

// The listeners go in before ProceedInitialization asks for the first ads, so that no result of a
// load is missed.
void AdMediationManager::OnSdkInitialized() {
    ListenToInterstitials();
    ListenToRewardedAds();
    isAdRequested = true;
    if (settings.ShowDebuger)
        sdk.ShowMediationDebugger();
    engine::Prefs().SetInt("privacy", 1);
    ProceedInitialization();
}

void AdMediationManager::ProceedInitialization() {
    LoadInterstitial();
    LoadRewardedAd();
    // Begins with a full wait, so the first interstitial can come no sooner than one period after
    // the start.
    curInterTime = settings.InterstitialPeriodTime;
    Log::Info("ProceedInit");
    onProceedInitialize();
}

void AdMediationManager::Update() {
    if (reporter)
        reporter->Advance(Time::Delta());
    // The countdown rests while an interstitial is due to be skipped, and goes on once
    // ShowInterStitial has used up the flag.
    if (!ignoreInterStitial && curInterTime > 0)
        curInterTime -= Time::Delta();
}

// Loading

const std::string& AdMediationManager::UnitOf(AdFormat format) const {
    switch (format) {
    case AdFormat::Interstitial: return settings.interstitialAdUnitId;
    case AdFormat::Rewarded: return settings.rewardedAdUnitId;
    // The banner leaves the switch for the return below, which gives the function a result on
    // every path.
    case AdFormat::Banner: break;
    }
    return settings.bannerAdUnitId;
}

void AdMediationManager::Load(AdFormat format) {
    sdk.Load(format, UnitOf(format));
}

void AdMediationManager::ListenToCommonEvents(AdFormat format) {
    AdEvents& events = sdk.EventsOf(format);
    events.loaded.Subscribe(*this, [this] { retryAttempt = 0; });
    events.loadFailed.Subscribe(*this, [this, format] {
        // Counts up before the wait is worked out: the first failure in a row waits 2 seconds, the
        // second 4, and the sixth and later ones 64. The cap also keeps the shift small.
        retryAttempt = std::min(retryAttempt + 1, maxBackOffDoublings);
        engine::StartRoutine(*this, ReloadAfter(format, static_cast<float>(1 << retryAttempt)));
    });
    events.clicked.Subscribe(*this, [this] { adisClicked = true; });
    events.revenuePaid.Subscribe(*this, [this](const AdInfo& ad) { reporter->ReportRevenue(ad); });
}

Task<> AdMediationManager::ReloadAfter(AdFormat format, float seconds) {
    co_await engine::WaitSeconds(seconds);
    Load(format);
}

// Asking through here always sends a report, so code that only wants to know should use
// CanTakeReward or RewardedAdReadyNoEvent.
bool AdMediationManager::CheckAndReport(AdFormat format, PLACEMENT_TYPE placement) {
    const bool isReady = sdk.IsReady(format, UnitOf(format));
    reporter->ReportAvailability(format, placement, isReady);
    return isReady;
}

// Interstitials

bool AdMediationManager::InterstitialAdReady(PLACEMENT_TYPE placement) {
    return CheckAndReport(AdFormat::Interstitial, placement);
}

void AdMediationManager::ShowInterStitial(PLACEMENT_TYPE placement) {
    // The flag is cleared as it is read, so one rewarded ad at the end of a match suppresses a
    // single interstitial.
    if (ignoreAds || std::exchange(ignoreInterStitial, false))
        return;
    // The timer is tested first, so a call during the wait neither asks the service nor reports
    // availability.
    if (curInterTime > 0 || !InterstitialAdReady(placement))
        return;
    Log::Info("SHOW Interstitial");
    lastPlacement = placement;
    adisClicked = false;
    // Restarted here and once more when the ad is hidden, so that the period counts from its
    // closing.
    curInterTime = settings.InterstitialPeriodTime;
    sdk.Show(AdFormat::Interstitial, settings.interstitialAdUnitId);
}

void AdMediationManager::ListenToInterstitials() {
    ListenToCommonEvents(AdFormat::Interstitial);
    AdEvents& events = sdk.EventsOf(AdFormat::Interstitial);
    events.displayed.Subscribe(*this, [this] {
        Log::Info("Interstitial displayed");
        reporter->Report("video_ads_started", AdFormat::Interstitial, lastPlacement, "start");
    });
    events.hidden.Subscribe(*this, &AdMediationManager::OnInterstitialHidden);
    events.displayFailed.Subscribe(*this, [this] {
        reporter->Report("video_ads_available", AdFormat::Interstitial, lastPlacement, "failed_display");
        LoadInterstitial();
    });
}

void AdMediationManager::OnInterstitialHidden() {
    curInterTime = settings.InterstitialPeriodTime;
    // Has to precede the reset of adisClicked, from which WatchResult picks its answer.
    reporter->Report("video_ads_watch", AdFormat::Interstitial, lastPlacement, WatchResult());
    adisClicked = false;
    popUpcallbacks->RequestPopUp(PopUpShowCondition::AfterInterstitial);
    LoadInterstitial();
}

// Rewarded ads

void AdMediationManager::SubscribeOnRewardClose(const engine::Object& owner,
                                                MediationCallbacks::AdClosedHandler handler) {
    OnRewardedAdClosed.Subscribe(owner, std::move(handler));
}

bool AdMediationManager::RewardedAdReady(PLACEMENT_TYPE placement) {
    return CheckAndReport(AdFormat::Rewarded, placement);
}

bool AdMediationManager::CanTakeReward() const {
    return sdk.IsReady(AdFormat::Rewarded, settings.rewardedAdUnitId);
}

// Answers false until OnSdkInitialized has run, so it can be asked at any time after construction.
// The placement makes no difference.
bool AdMediationManager::RewardedAdReadyNoEvent(PLACEMENT_TYPE) const {
    return isAdRequested && sdk.IsInitialized() && CanTakeReward();
}

void AdMediationManager::ShowReward(PLACEMENT_TYPE placement, RewardedAdType type) {
    // With ads off, the reward is granted inside this call, with no report and without stopping
    // the time.
    if (ignoreAds) {
        OnRewardedAdClosed.Raise(true, type);
        return;
    }
    if (!RewardedAdReady(placement))
        return;
    // These two come at the end of a match, just before an interstitial would.
    if (placement == PLACEMENT_TYPE::REVIVE || placement == PLACEMENT_TYPE::MULTIPLY_COINS)
        ignoreInterStitial = true;
    // All of this is set before Show, because the event handlers read it. Time runs again when the
    // ad appears or when EndRewardedAd is reached, which covers a failed display as well.
    adisClicked = false;
    currentRewardedAdType = type;
    lastPlacement = placement;
    timeManager->StopTime();
    sdk.Show(AdFormat::Rewarded, settings.rewardedAdUnitId);
}

void AdMediationManager::ListenToRewardedAds() {
    ListenToCommonEvents(AdFormat::Rewarded);
    AdEvents& events = sdk.EventsOf(AdFormat::Rewarded);
    events.displayed.Subscribe(*this, [this] {
        timeManager->ContinueTime();
        Log::Info("Rewarded ad displayed");
        reporter->Report("video_ads_started", AdFormat::Rewarded, lastPlacement, "start");
    });
    events.rewardReceived.Subscribe(*this, [this] {
        Log::Info("Rewarded ad watched");
        GetReward(true);
    });
    events.hidden.Subscribe(*this, &AdMediationManager::OnRewardedAdHidden);
    events.displayFailed.Subscribe(*this, [this] {
        Log::Warning("Rewarded ad failed to display");
        GetReward(false);
        LoadRewardedAd();
    });
}

void AdMediationManager::OnRewardedAdHidden() {
    // After a reward the type is NONE already, so only an ad that was closed early is heard of here.
    EndRewardedAd(false);
    Log::Info("Rewarded ad hidden");
    LoadRewardedAd();
}

// Reports first, because EndRewardedAd clears the placement and the click on which the report
// depends.
void AdMediationManager::GetReward(bool success) {
    reporter->Report("video_ads_watch", AdFormat::Rewarded, lastPlacement,
                     success ? WatchResult() : "canceled");
    EndRewardedAd(success);
}

// Resets everything before it raises the event, and the exchange takes the type out first. A
// handler may therefore call ShowReward at once, and its new placement and type are not
// overwritten here.
void AdMediationManager::EndRewardedAd(bool success) {
    timeManager->ContinueTime();
    adisClicked = false;
    lastPlacement = PLACEMENT_TYPE::NONE;
    OnRewardedAdClosed.Raise(success, std::exchange(currentRewardedAdType, RewardedAdType::NONE));
}

// The banner

void AdMediationManager::ShowBanner(bool visible) {
    // A repeated request changes nothing and sends no second report. As the banner counts as
    // hidden at first, the first call to get past this is one that shows it, and that call creates
    // it.
    if (visible == isBannerShown)
        return;
    if (!std::exchange(isBannerCreated, true))
        CreateBanner();
    isBannerShown = visible;
    sdk.SetBannerVisible(settings.bannerAdUnitId, visible);
    if (visible)
        reporter->Report("video_ads_started", AdFormat::Banner, PLACEMENT_TYPE::BANNER, "start");
}

void AdMediationManager::CreateBanner() {
    // The inner function copies the two pointers and runs long after this call, so the texts must
    // be string literals or live as long.
    const auto reportOn = [this](Event<>& event, const char* eventName, const char* result) {
        event.Subscribe(*this, [=, this] {
            reporter->Report(eventName, AdFormat::Banner, PLACEMENT_TYPE::BANNER, result);
        });
    };
    AdEvents& events = sdk.EventsOf(AdFormat::Banner);
    reportOn(events.loaded, "video_ads_available", "success");
    reportOn(events.loadFailed, "video_ads_available", "not_available");
    reportOn(events.clicked, "video_ads_watch", "clicked");
    sdk.CreateBanner(settings.bannerAdUnitId, engine::colors::white);
}

} // namespace game

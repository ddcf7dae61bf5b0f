/*
 * Follows an ad from the player's request to the reward, the analytics lines and the time scale.
 * Local ads play out by themselves as frames run, whereas ScriptedAds counts calls and leaves it
 * to the test to raise load, close and failure events. Both are set up through Start; afterwards
 * outcomes collects the notices of closed ads and events the analytics lines. Further tests cover
 * the offline overlay, which shares the time scale with ads, and the size cap of the analytics
 * file.
 */
#include "engine/platform/temporary_folder.h"
#include "engine/scene/stage.h"
#include "engine/ui/kit.h"
#include "scenes/services/application_services.h"
#include "scenes/services/service_builders.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/analytics/metrics_analytic.h"
#include "services/connectivity/internet_connection_canvas.h"
#include "services/legacy/mediation_manager.h"
#include "services/local/analytics_file.h"
#include "services/services_test.h"

#include <filesystem>
#include <fstream>

namespace game {
namespace {

using test::Lines;
using enum AdFormat;

/// Answers only when the test raises its events.
struct ScriptedAds : IAdMediationSdk {
    std::string PlatformName() const override { return "platform"; }
    void Configure(const AdSdkConfiguration& value) override { configuration = value; }
    void Initialize() override { onInitialized.Raise(); }
    bool IsInitialized() const override { return true; }
    std::string CountryCode() const override { return "NZ"; }
    void ShowMediationDebugger() override {}
    void Load(AdFormat format, const std::string&) override { ++loads[format]; }
    bool IsReady(AdFormat, const std::string&) const override { return isReady; }
    void Show(AdFormat format, const std::string&) override { ++shows[format]; }
    // Creation counts as a load, which lets the banner test see that repeated showings create it
    // once.
    void CreateBanner(const std::string&, Color) override { ++loads[Banner]; }
    void SetBannerVisible(const std::string&, bool visible) override { isBannerVisible = visible; }

    AdSdkConfiguration configuration;
    bool isReady = true;
    bool isBannerVisible = false;
    std::map<AdFormat, int> loads;
    std::map<AdFormat, int> shows;
};

class AdsTest : public test::ServicesTest {
protected:
    AdsTest() {
        connection.Init();
        popUps.RequestPopUp = [this](PopUpShowCondition) { ++popUpRequests; };
        services.local.onAnalyticsEvent.Subscribe(
            owner, [this](const std::string& name, const AnalyticParams& params) {
                events.SendEvent(name, params);
            });
    }

    void Start(AdMediationManager& manager) {
        ads = &manager;
        hub = &manager.Init(
            analytic, [this] { hasProceeded = true; }, popUps, time);
        Listen(*hub);
        // Init and Listen have to come first, because ScriptedAds raises onInitialized within this
        // very call; the frames after it let pending work run.
        manager.InitializeSdk();
        RunFrames(3);
    }

    void Listen(MediationCallbacks& callbacks) {
        callbacks.SubscribeOnAdClosed(owner, [this](bool watched, RewardedAdType type) {
            outcomes.push_back(fmt::format("{} {}", watched, NameOf(type)));
        });
    }

    void StartLocal() { Start(BuildAdMediationManager(root, services, connection)); }

    void StartScripted() {
        const AdMediationManager::Surroundings surroundings{sdk, services.outside.secondAnalytics, connection,
                                                            true, " \t"};
        Start(root.Add<AdMediationManager>(AdMediationManager::Settings{.InterstitialPeriodTime = 10},
                                           surroundings));
    }

    void AskForGold() { hub->ShowReward(PLACEMENT_TYPE::GOLD, RewardedAdType::GOLD); }

    // Returns the running total of interstitials since the start, not the number this call added.
    // Each call also asks for one, so it can change the state it measures.
    int InterstitialsAfter(float seconds) {
        RunSeconds(seconds);
        hub->ShowInterstitial(PLACEMENT_TYPE::COMPLETE_LEVEL);
        return sdk.shows[Interstitial];
    }

    ApplicationServices services;
    ScriptedAds sdk;
    MetricsAnalytic analytic{services.outside.analytics};
    Velmora::Application::Identity::TimeManager time;
    PopUpCallbacks popUps;
    InternetConnetction& connection = BuildInternetConnection(root);
    AdMediationManager* ads = nullptr;
    MediationCallbacks* hub = nullptr;
    bool hasProceeded = false;
    int popUpRequests = 0;
    Lines outcomes;
};

TEST_F(AdsTest, WatchedAdGrantsOnceAndTheGameStandsStillBehindIt) {
    StartLocal();
    EXPECT_TRUE(hasProceeded);
    EXPECT_EQ(platform.Store().GetInt("privacy"), 1);
    int gameFrames = 0;
    engine::Stage::Instance().everyUpdate.Subscribe(owner, [&] { ++gameFrames; });
    const double gameTime = Time::Elapsed();

    AskForGold();
    // The second request arrives while the first ad is up and starts no other: one started line
    // and one reward follow, and the extra close notice carries false and NONE.
    AskForGold();
    RunSeconds(2.9f);
    EXPECT_EQ(outcomes, Lines{});
    EXPECT_EQ(gameFrames, 1);
    EXPECT_EQ(Time::Elapsed(), gameTime);

    // The ad ends shortly after the 2.9 seconds already run; game time must then move again, by
    // more than 0.8 of this second.
    RunSeconds(1);
    EXPECT_EQ(outcomes, (Lines{"true GOLD", "false NONE"}));
    EXPECT_GT(Time::Elapsed(), gameTime + 0.8);
    EXPECT_TRUE(hub->CanTakeReward());
    EXPECT_EQ(events.Take(),
              (Lines{"video_ads_available rewarded GOLD success 1", "video_ads_started rewarded GOLD start 1",
                     "purchase local-rewarded USD local 0 US",
                     "ad_impression local local local-rewarded Rewarded 0 USD",
                     "video_ads_watch rewarded GOLD watched 1"}));
}

TEST_F(AdsTest, AdClosedEarlyGrantsNothingAndLeavesTheGameRunning) {
    StartLocal();
    AskForGold();
    Tap("ad_close");
    const double gameTime = Time::Elapsed();
    RunSeconds(4);
    EXPECT_EQ(outcomes, Lines{"false GOLD"});
    EXPECT_GT(Time::Elapsed(), gameTime + 3.9);
    EXPECT_FALSE(CanTap("ad_close"));
    EXPECT_TRUE(events.lines.back().starts_with("ad_impression")) << "no result is reported";
}

TEST_F(AdsTest, FailedAdGrantsNothingAndIsLoadedAgain) {
    StartScripted();
    EXPECT_TRUE(sdk.configuration.hasUserConsent);
    EXPECT_FALSE(sdk.configuration.userId) << "a blank id is no id";

    AskForGold();
    EXPECT_EQ(Time::Scale(), 0);
    sdk.EventsOf(Rewarded).displayFailed.Raise();
    // Revenue of an unknown amount, reported after the failure, adds no analytics line, so the
    // canceled result stays last.
    sdk.EventsOf(Rewarded).revenuePaid.Raise({.revenue = AdInfo::unknownRevenue});
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(outcomes, Lines{"false GOLD"});
    EXPECT_EQ(events.lines.back(), "video_ads_watch rewarded GOLD canceled 1");
    EXPECT_EQ(sdk.loads[Rewarded], 2);
}

TEST_F(AdsTest, ReloadsBackOffUntilEitherFormatLoads) {
    StartScripted();
    const auto secondsToReload = [this] {
        const double start = Time::Elapsed();
        const int loads = sdk.loads[Rewarded];
        sdk.EventsOf(Rewarded).loadFailed.Raise();
        EXPECT_TRUE(RunUntil([&] { return sdk.loads[Rewarded] > loads; }, 70));
        return Time::Elapsed() - start;
    };
    // The wait doubles with each failure and stops growing at 64 seconds, reached on the sixth, so
    // the seventh repeats it.
    for (const double expected : {2, 4, 8, 16, 32, 64, 64})
        EXPECT_NEAR(secondsToReload(), expected, 0.05);
    // A loaded interstitial resets the wait that rewarded failures had built up, so the two
    // formats share one back-off.
    sdk.EventsOf(Interstitial).loaded.Raise();
    EXPECT_NEAR(secondsToReload(), 2, 0.05);
}

TEST_F(AdsTest, InterstitialsKeepTheirCooldownAndSkipOneAfterARevive) {
    StartScripted();
    // The cooldown is 10 seconds: 9 is too early, while 9 + 2 = 11 is enough.
    EXPECT_EQ(InterstitialsAfter(9), 0);
    EXPECT_EQ(events.Take(), Lines{});
    EXPECT_EQ(InterstitialsAfter(2), 1);

    RunSeconds(5);
    sdk.EventsOf(Interstitial).clicked.Raise();
    sdk.EventsOf(Interstitial).hidden.Raise();
    EXPECT_EQ(events.lines.back(), "video_ads_watch interstitial COMPLETE_LEVEL clicked 1");
    EXPECT_EQ(popUpRequests, 1);
    // Only 6 of the 10 seconds have passed since the ad was hidden.
    EXPECT_EQ(InterstitialsAfter(6), 1) << "closing restarts the cooldown";

    hub->ShowReward(PLACEMENT_TYPE::REVIVE, RewardedAdType::REVIVE);
    sdk.EventsOf(Rewarded).hidden.Raise();
    // This request uses up the skip. The cooldown resumes from the 6 seconds it had reached
    // before, so 6 + 3 = 9 is still too early and 9 + 2 = 11 shows the second ad.
    EXPECT_EQ(InterstitialsAfter(30), 1) << "skipped";
    EXPECT_EQ(InterstitialsAfter(3), 1) << "the cooldown stood still while the skip was pending";
    EXPECT_EQ(InterstitialsAfter(2), 2);
}

TEST_F(AdsTest, MissingAdIsReportedSparinglyAndCoversTheButton) {
    StartScripted();
    Node& button = engine::kit::Screen(root, "button", 0);
    CoverWhileNoAd(button, PLACEMENT_TYPE::GOLD);
    const Node& cover = *button.Find("no_ad_cover");
    sdk.isReady = false;

    // Reports are limited per placement: GOLD is reported at 0 seconds and silent at 29, while
    // REVIVE gets a line of its own. At 31 seconds GOLD is reported again, so the silent request
    // did not restart the wait.
    AskForGold();
    RunSeconds(29);
    AskForGold();
    hub->IsRewardReady(PLACEMENT_TYPE::REVIVE);
    EXPECT_EQ(events.Take(), (Lines{"video_ads_available rewarded GOLD not_available 1",
                                    "video_ads_available rewarded REVIVE not_available 1"}));
    RunSeconds(2);
    AskForGold();
    EXPECT_EQ(events.Take().size(), 1u);
    // A missing ad raises no close notice, so a caller must not wait for one.
    EXPECT_EQ(outcomes, Lines{});
    EXPECT_TRUE(engine::IsShown(cover));

    sdk.isReady = true;
    RunSeconds(3.1f);
    EXPECT_FALSE(engine::IsShown(cover));
}

TEST_F(AdsTest, BannerIsCreatedOnceAndEachShowingIsReportedOnce) {
    StartScripted();
    hub->ShowBanner(false);
    EXPECT_EQ(sdk.loads[Banner], 0);
    // Two of the three true calls begin a showing: the repeated one changes nothing, and the one
    // after false counts anew. That gives the two started lines expected below.
    for (const bool visible : {true, true, false, true}) {
        hub->ShowBanner(visible);
        EXPECT_EQ(sdk.isBannerVisible, visible);
    }
    EXPECT_EQ(sdk.loads[Banner], 1);

    sdk.EventsOf(Banner).loadFailed.Raise();
    sdk.EventsOf(Banner).loaded.Raise();
    sdk.EventsOf(Banner).clicked.Raise();
    EXPECT_EQ(
        events.Take(),
        (Lines{"video_ads_started banner BANNER start 1", "video_ads_started banner BANNER start 1",
               "video_ads_available banner BANNER not_available 1",
               "video_ads_available banner BANNER success 1", "video_ads_watch banner BANNER clicked 1"}));
}

TEST_F(AdsTest, WithoutAdsRewardsAreGrantedAtOnce) {
    StartScripted();
    ads->ignoreAds = true;
    AskForGold();
    // 11 seconds exceed the 10 second cooldown, so the 0 comes from ignoreAds and not from asking
    // too early.
    EXPECT_EQ(InterstitialsAfter(11), 0);
    EXPECT_EQ(events.Take(), Lines{});

    MediationCallbacks& adless = root.Add<MediationManager>().Init();
    Listen(adless);
    adless.ShowReward(PLACEMENT_TYPE::REVIVE, RewardedAdType::REVIVE);
    EXPECT_EQ(outcomes, (Lines{"true GOLD", "true REVIVE"}));
}

TEST_F(AdsTest, GoingOfflinePausesAndComingBackRestoresTheTimeScale) {
    StartLocal();
    InternetConnectionCanvas& overlay = BuildInternetConnectionCanvas(root);
    const Node& dialog = *overlay.GetNode().Find("dialog");
    const auto runWith = [this](bool network) {
        platform.reachability =
            network ? engine::Reachability::MobileData : engine::Reachability::NotReachable;
        RunSeconds(8);
    };
    overlay.Init(connection);
    overlay.StartCheck();
    Time::SetScale(0);
    runWith(true);
    EXPECT_EQ(Time::Scale(), 0) << "the first check ended a pause";

    // Both scales are tried because going back online has to restore the scale found before the
    // pause, not simply 1.
    for (const float scale : {1.f, 0.f}) {
        Time::SetScale(scale);
        runWith(false);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(engine::TakesInput(dialog));
        runWith(true);
        EXPECT_EQ(Time::Scale(), scale);
        EXPECT_FALSE(engine::IsShown(dialog));
    }

    // The overlay must not take an ad's standstill for the scale to go back to.
    AskForGold();
    // The loop left the scale at 0. A local ad closes within 3.9 seconds in the first test, so it
    // can end during these 8; the scale must stay 0 while offline and become 1 afterwards.
    runWith(false);
    EXPECT_EQ(Time::Scale(), 0);
    runWith(true);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(AnalyticsFileTest, KeepsParametersInOrderAndStaysUnderItsCap) {
    const engine::TemporaryFolder folder;
    const std::string path = folder.Path() + "/" + AnalyticsFile::fileName;
    AnalyticsFile file(folder.Path(), 500);
    // 40 entries of 80 characters come to at least 3200 bytes, so the file has to drop some to
    // stay within 500.
    for (int i = 0; i < 40; ++i) {
        file.Add("play", "level_finish", {{"z", 3}, {"a", "\"win\""}, {"m", 0.5}});
        // The size is read from disk below, so the entry has to be flushed first.
        file.Flush();
        EXPECT_LE(std::filesystem::file_size(path), 500u);
    }
    std::string line;
    std::getline(std::ifstream(path), line);
    // The first line has to be a whole entry even after trimming, and the order z, a, m shows that
    // parameters are not sorted by name.
    EXPECT_EQ(line, R"({"service":"play","event":"level_finish","params":{"z":3,"a":"\"win\"","m":0.5}})");
}

} // namespace
} // namespace game

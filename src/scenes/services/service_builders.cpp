/*
 * Builds the node trees of the online services: the offline overlay, the ads, the covers over ad
 * buttons and the rating pop-up. Tuning values come from a section of data/services.json, while
 * texts and layout are set in the code. The builders add their nodes under the given parent and
 * hand back a reference to the component that runs them. The ad manager takes the connection
 * object as an argument, so that one is built first. Both dialogs are closed while they are being
 * built, and their components receive the canvas group through which they can be opened.
 */
#include "scenes/services/service_builders.h"

#include "contracts/canvas_group_helper.h"
#include "contracts/layers.h"
#include "engine/core/data.h"
#include "engine/ui/kit.h"
#include "scenes/motion.h"
#include "scenes/services/application_services.h"
#include "scenes/services/pages.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/button_internet_checker.h"
#include "services/connectivity/internet_connection_canvas.h"
#include "services/rate/rate_manager.h"
#include "services/rate/rate_ui_panel.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;
namespace kit = engine::kit;
using engine::Data;

// The key is a top-level name in the file: "connection", "ads" or "rate". The load is asked for on
// each call, so callers keep the section in a local instead of calling once per value.
Data Section(const std::string& key) {
    return Data::Load("data/services.json")[key];
}

// Each star has two pictures, the empty one on the button itself and the filled one on a layer of
// its own. A star is thus lit or cleared through that layer's canvas group, without swapping
// pictures. The result is in order from left to right in the row: index 0 is star_1 and index 4 is
// star_5.
std::vector<StarRateButton*> BuildStars(Node& parent) {
    constexpr int starCount = 5;
    Node& row = Row(parent, {.name = "stars"});
    std::vector<StarRateButton*> stars;
    for (int number = 1; number <= starCount; ++number) {
        Node& star = Group(row, fmt::format("star_{}", number), Sized({136, 136}));
        auto& button = star.Add<engine::Button>();
        Icon(star, {.picture = "icons/star_empty"});
        engine::CanvasGroup& filled = Layer(star, "filled");
        Icon(filled.GetNode(), {.picture = "icons/star"});
        stars.push_back(&star.Add<StarRateButton>(button, filled));
    }
    return stars;
}

} // namespace

InternetConnetction& BuildInternetConnection(Node& parent) {
    return parent.AddChild("internet_connection").Add<InternetConnetction>();
}

// The component sits on the screen node, not in the dialog, and gets the dialog's group, so that
// closing the dialog leaves the node that does the checking in place.
InternetConnectionCanvas& BuildInternetConnectionCanvas(Node& parent) {
    Node& screen = Screen(parent, "offline", canvases::offline);
    const DialogParts dialog =
        Dialog(screen, {.size = {960, 600}, .title = Tr("NO CONNECTION"), .color = theme::red});
    Icon(dialog.body, {.at = At(Anchor::Top, {0, -10}, {240, 240}), .picture = "icons/offline"})
        .GetNode()
        .Add<engine::Pulse>();
    Label(dialog.body, {.at = Along(Edge::Bottom, 170),
                        .caption = Tr("Check your network. The game goes on as soon as it is back."),
                        .size = 44,
                        .wrap = true});
    // The overlay starts closed, so that it does not cover the game before a check has failed.
    CanvasGroupHelper::OpenCG(dialog.group, false);

    const Data data = Section("connection");
    return screen.Add<InternetConnectionCanvas>(
        dialog.group,
        InternetConnectionCanvas::Settings{.checkDelay = data["checkDelay"].Float(),
                                           .failRetryCheckDelay = data["failRetryCheckDelay"].Float(),
                                           .retryTimes = data["retryTimes"].Int()});
}

AdMediationManager& BuildAdMediationManager(Node& parent, const ApplicationServices& services,
                                            const InternetConnetction& connection) {
    // Settings hold what the data file fixes, surroundings what the running application supplies.
    const Data data = Section("ads");
    const AdMediationManager::Settings settings{
        .sdkKey = data["sdkKey"].Text(),
        .interstitialAdUnitId = data["interstitialAdUnitId"].Text(),
        .rewardedAdUnitId = data["rewardedAdUnitId"].Text(),
        .bannerAdUnitId = data["bannerAdUnitId"].Text(),
        .InterstitialPeriodTime = data["InterstitialPeriodTime"].Float(),
        .ShowDebuger = data["ShowDebuger"].Bool(),
        .ignoreAds = data["ignoreAds"].Bool(),
    };
    const AdMediationManager::Surroundings surroundings{
        .sdk = services.outside.ads,
        .secondAnalytics = services.outside.secondAnalytics,
        .internetConnetction = connection,
        .gdprConsent = services.consent.GdprConsent(),
        .userId = services.userIdLoader.userId,
    };
    return parent.AddChild("ads").Add<AdMediationManager>(settings, surroundings);
}

// The usual case, in which the button's own node also carries the checker.
void CoverWhileNoAd(Node& button, PLACEMENT_TYPE placement) {
    CoverWhileNoAd(button, placement, button);
}

// The cover belongs to the button, but the checker that drives it is added to `watcher`. The two
// may be different nodes, which lets the checker sit on one that is active while the button is
// not.
void CoverWhileNoAd(Node& button, PLACEMENT_TYPE placement, Node& watcher) {
    engine::CanvasGroup& cover = Layer(button, "no_ad_cover");
    // The cover starts invisible, so the button looks normal until the checker changes it.
    cover.alpha = 0;
    cover.GetNode().Add<engine::Box>(theme::glass, engine::BoxStyle{.radius = 28});
    Icon(cover.GetNode(), {.at = Sized({64, 64}), .picture = "icons/clock"});
    watcher.Add<ButtonInternetChecker>(cover, placement);
}

RateManager& BuildRateManager(Node& parent) {
    const Data data = Section("rate");
    // Both intervals are whole seconds, as they are read as integers: 90 in the file means a
    // minute and a half. The link goes through OpenStorePage, so the storeHost in the data decides
    // whether the player ends up in the store or sees the thank-you dialog.
    const RateManager::Settings settings{.openInterval = std::chrono::seconds{data["openInterval"].Int()},
                                         .sessionTimeInterval =
                                             std::chrono::seconds{data["sessionTimeInterval"].Int()},
                                         .storeHost = data["storeHost"].Text(),
                                         .packageId = data["packageId"].Text(),
                                         .openLink = OpenStorePage};
    return parent.AddChild("rate_manager").Add<RateManager>(settings);
}

RateUiPanel& BuildRatePanel(Node& parent) {
    Node& screen = Screen(parent, "rate_us", canvases::popUps);
    // The dialog has to stay closable, because its close button is dereferenced below when the
    // widgets are put together.
    const DialogParts dialog = Dialog(
        screen, {.size = {960, 860}, .title = Tr("RATE US"), .color = theme::orange, .closable = true});
    Icon(dialog.body, {.at = At(Anchor::Top, {0, 10}, {340, 272}).WithPivot(), .picture = "brand/mascot"})
        .GetNode()
        .Add<Bob>(Bob::Swing{.offset = {0, 5}, .degrees = 2, .period = 3});
    Label(
        dialog.body,
        {.at = Along(Edge::Top, 70, {0, 276}), .caption = Tr("Having a blast?"), .size = theme::headingText});
    // The well is only the frame; BuildStars puts its row of buttons inside it.
    Node& stars = Well(dialog.body, {.at = Along(Edge::Bottom, 184, {0, 160})}).GetNode();
    const ButtonParts rate = kit::Button(dialog.body, {.name = "rate",
                                                       .at = At(Anchor::Bottom, {0, 0}, {460, 128}),
                                                       .caption = Tr("RATE"),
                                                       .color = theme::gold});
    CanvasGroupHelper::OpenCG(dialog.group, false);

    return screen.Add<RateUiPanel>(RateUiPanel::Widgets{
        .cg = dialog.group,
        .panel = dialog.panel,
        .stars = BuildStars(stars),
        .rateButton = rate.button,
        .closeButton = *dialog.close,
    });
}

} // namespace game

/*
 * Imitates an ad network with a timed card. Load marks a format as ready, Show uses that up,
 * Display puts up the card and suspends the engine, Play counts the suspended frames, and Finish
 * cleans up and reports. The optional showing is set from Show until Finish, and meanwhile IsReady
 * is false for every format.
 */
#include "services/local/local_ads.h"

#include "engine/engine.h"
#include "services/local/ad_card.h"
#include "services/local/device_country.h"
#include "services/local/later.h"

namespace game {

using engine::Engine;

LocalAds::LocalAds(CardTemplate cardTemplate, float adSeconds)
    : cardTemplate(std::move(cardTemplate)), adSeconds(adSeconds) {}

LocalAds::~LocalAds() {
    // The engine may be gone by now, hence the null test. If it is there, a suspension must be
    // lifted here, as Finish will no longer run.
    if (Engine* runtime = Engine::FindInstance(); runtime && showing)
        runtime->SetSuspended(false);
}

void LocalAds::Initialize() {
    Later(*this, [this] {
        isInitialized = true;
        onInitialized.Raise();
    });
}

std::string LocalAds::CountryCode() const {
    return DeviceCountry();
}

void LocalAds::ShowMediationDebugger() {
    Log::Info("Ad mediation: one network, local, with cards of {} s", adSeconds);
}

void LocalAds::Load(AdFormat format, const std::string&) {
    Later(*this, [this, format] {
        loaded.insert(format);
        EventsOf(format).loaded.Raise();
    });
}

bool LocalAds::IsReady(AdFormat format, const std::string&) const {
    return !showing && loaded.contains(format);
}

void LocalAds::Show(AdFormat format, const std::string& unitId) {
    if (!IsReady(format, unitId)) {
        Later(*this, [this, format] { EventsOf(format).displayFailed.Raise(); });
        return;
    }
    loaded.erase(format);
    // Set here and not in Display, so that a second Show before the next frame is turned away.
    showing = {format, unitId};
    Later(*this, [this] { Display(); });
}

void LocalAds::CreateBanner(const std::string&, Color) {
    Later(*this, [this] { EventsOf(AdFormat::Banner).loadFailed.Raise(); });
}

void LocalAds::Display() {
    const AdFormat format = showing->format;
    showing->card = &cardTemplate(engine::SceneRoot(), format == AdFormat::Rewarded);
    showing->card->ShowProgress(0, adSeconds);
    Engine::Instance().onSuspendedFrame.Subscribe(*this, &LocalAds::Play);
    Engine::Instance().SetSuspended(true);

    EventsOf(format).displayed.Raise();
    EventsOf(format).revenuePaid.Raise({.revenue = 0,
                                        .adUnitIdentifier = showing->unitId,
                                        .networkName = PlatformName(),
                                        .adFormat = std::string(NameOf(format))});
}

void LocalAds::Play() {
    // Time comes from counted frames: with a step of 0.25 and adSeconds of 5, frame 20 ends the
    // ad.
    const float seconds = static_cast<float>(++showing->frames) * Time::step;
    // The time is tested first, so a close click seen on the last frame still counts as watched. A
    // card that has vanished counts as closed.
    if (seconds >= adSeconds)
        Finish(true);
    else if (!showing->card || showing->card->IsClosed())
        Finish(false);
    else
        showing->card->ShowProgress(seconds, adSeconds);
}

void LocalAds::Finish(bool watched) {
    // Emptied before the events below are raised, so their handlers can already show another
    // loaded format.
    const Showing ended = *std::exchange(showing, std::nullopt);
    if (ended.card)
        ended.card->GetNode().Destroy();
    Engine::Instance().onSuspendedFrame.Unsubscribe(*this);
    Engine::Instance().SetSuspended(false);

    if (watched && ended.format == AdFormat::Rewarded)
        EventsOf(ended.format).rewardReceived.Raise();
    EventsOf(ended.format).hidden.Raise();
}

} // namespace game

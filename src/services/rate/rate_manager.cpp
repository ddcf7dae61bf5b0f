/*
 * Decides when the rating popup may open and handles the answer to it. Init must run first, since
 * it stores the pointers that the other methods use. A rating or a refusal settles the question,
 * while a close only postpones it; each of the three reports its outcome together with reasonOpen.
 */
#include "services/rate/rate_manager.h"

#include "engine/platform/platform.h"
#include "shell/save/save_data_callbacks.h"

namespace game {
namespace {

engine::DateTime Now() {
    return engine::Platform::Instance().LocalNow();
}

} // namespace

RateCallbacks& RateManager::Init(IAnalytic& sink, const GamePlaySaveCallbacks& progress,
                                 RateUsSaveCallbacks& savedAnswer) {
    analytic = &sink;
    gamePlaySaveCallbacks = &progress;
    saveCallbacks = &savedAnswer;
    // Counted from Init, so TryToOpen refuses for the first sessionTimeInterval afterwards.
    openDelay = Now() + settings.sessionTimeInterval;
    rateCallBacks = {.onButtonOpen = [this] { reasonOpen = "click_in_lobby"; },
                     .onClose = [this] { OnClose(); },
                     .onRate = [this] { OnRate(); },
                     .onRefuse = [this] { OnRefuse(); }};
    return rateCallBacks;
}

bool RateManager::TryToOpen() {
    const bool isTutorialWon = gamePlaySaveCallbacks->SessionCount() >= 0;
    const bool isAnswered = saveCallbacks->RateUsComplete() == 1;
    // The bounds differ: at exactly 12:00 a saved delay until 12:00 has run out, but an openDelay
    // of 12:00 still blocks.
    const bool isTooEarly = saveCallbacks->RateUsDelayTime() > Now() || Now() <= openDelay;
    if (!isTutorialWon || isAnswered || isTooEarly)
        return false;
    // Kept for Report, which sends it with the answer; opening from the button sets another
    // reason.
    reasonOpen = "after_level_trigger";
    return true;
}

std::vector<PopupType> RateManager::RequestPopUp(PopUpShowCondition condition) {
    if (condition == PopUpShowCondition::OnMenuEnter && TryToOpen())
        return {PopupType::RateUs};
    return {};
}

void RateManager::OnPopupAction(PopupType type, PopUpAction action) {
    if (type != PopupType::RateUs)
        return;
    switch (action) {
    case PopUpAction::Close: OnClose(); break;
    case PopUpAction::Refuse: OnRefuse(); break;
    case PopUpAction::Accept: OnRate(); break;
    // Closes the panel without saving or reporting, so the popup can be offered again.
    case PopUpAction::Skip: rateCallBacks.closePanel(); break;
    case PopUpAction::Show:
    case PopUpAction::ManualShow: break;
    }
}

void RateManager::OnRate() {
    // The answer is set and reported before the link opens, as the player may leave the game
    // there.
    saveCallbacks->SetRateUsComplete(1);
    rateCallBacks.closePanel();
    Report("5");
    const std::string page =
        fmt::format("https://{}/store/apps/details?id={}", settings.storeHost, settings.packageId);
    Log::Info("Opening {}", page);
    settings.openLink(page);
}

void RateManager::OnRefuse() {
    saveCallbacks->SetRateUsComplete(1);
    rateCallBacks.closePanel();
    Report("1");
}

void RateManager::OnClose() {
    // With an openInterval of one day, a close at noon keeps TryToOpen from opening until noon
    // tomorrow.
    saveCallbacks->SetRateUsDelayTime(Now() + settings.openInterval);
    Report("0");
    rateCallBacks.closePanel();
}

void RateManager::Report(const std::string& result) {
    analytic->SendEvent("rate_us", {{"show_reason", reasonOpen}, {"rate_result", result}});
}

} // namespace game

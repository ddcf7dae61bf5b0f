/*
 * Runs the consent steps as coroutines that share one UserConsentContext. InitStep starts the CMP,
 * whose callbacks leave a status or an error flag in the context; CmpStep polls for these once a
 * frame, so InitStep has to come before it. Consents pass through ApplyConsent, whether the user
 * has just given them or the CMP already held them. SettingsCmpStep asks again later through the
 * same AskThroughCmp.
 */
#include "services/consent/steps.h"

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "services/analytics/analytics_sdks.h"
#include "services/consent/consent_log.h"
#include "services/consent/user_consent_manager.h"

namespace Orvet::Steps {
namespace {

using engine::Task;

CmpOptions OptionsFor(const UserConsentSettings& settings) {
    // Ten seconds each for initialization and requests; together they are as long as the 20
    // seconds that CmpStep waits.
    constexpr int timeoutMillis = 10'000;
    CmpOptions options{.settingsId = settings.cmpSettingsId,
                       .objectName = "consent_management",
                       .initTimeoutMillis = timeoutMillis,
                       .requestTimeoutMillis = timeoutMillis,
                       .consentMediation = true,
                       .disableSystemBackButton = true};
#ifndef NDEBUG
    options.debugMode = true;
#endif
    return options;
}

// The callbacks hold a Ref and test it, since the CMP may answer after the context is gone.
void InitializeCmp(engine::Ref<UserConsentContext> context) {
    const auto onReady = [context](const CmpStatus& status) {
        ConsentLog(
            "CMP is ready. Should collect: {}, banner required: {}, consents: {}, country: {}, region: {}",
            status.shouldCollectConsent, status.bannerRequiredAtLocation, status.consents.size(),
            status.location.countryCode, status.location.regionCode);
        if (context)
            context->CmpReadyStatus = status;
    };
    const auto onError = [context](const std::string& message) {
        LogWarning(message);
        if (context)
            context->CmpInitializationError = true;
    };
    context->cmp.Initialize(onReady, onError);
}

/// False when the time ran out first.
Task<bool> WaitForCmp(const UserConsentContext& context) {
    // True means only that the CMP has finished starting, well or badly; ReasonToSkipCmp tells the
    // two apart. The limit itself still counts: with a step of 0.5 there are 41 checks, from 0 up
    // to and including 20.
    for (float waited = 0; waited <= CmpStep::MaxTimeWaitingCmp; waited += engine::Time::step) {
        if (context.cmp.IsInitialized() || context.CmpInitializationError)
            co_return true;
        co_await engine::NextFrame();
    }
    co_return false;
}

void ApplyConsent(UserConsentContext& context, const ServiceConsents& consents) {
    ConsentLog("CMP consents received {0}", consents.size());
    // The list is filled before SetCmpAnswered, so that whatever this call sets off finds the new
    // consents there.
    context.CmpConsents.insert(context.CmpConsents.end(), consents.begin(), consents.end());
    context.SetCmpAnswered();
}

Task<> AskThroughCmp(UserConsentContext& context) {
    // Shared, because the answer may come after this routine has been stopped.
    const auto response = std::make_shared<std::optional<ServiceConsents>>();
    context.cmp.ShowFirstLayer([response](const ServiceConsents& consents) { *response = consents; });
    ConsentLog("Waiting for CMP consent.");
    // There is no time limit, as the user may take as long as they like. An empty list also ends
    // the wait: the optional tells "no answer yet" from "an answer without services".
    while (!response->has_value())
        co_await engine::NextFrame();
    ConsentLog("Waiting for CMP consent is done.");
    ApplyConsent(context, **response);
}

Task<> GrantOutsideCmpRegions(game::ISecondAnalytics& analytics) {
    constexpr float pauseSeconds = 0.5f;
    co_await engine::WaitRealSeconds(pauseSeconds);
    ConsentLog("The analytics consents are set anyway.");
    // Walks the whole enum, so a kind added to ConsentKind is granted here too. Collection is
    // enabled only after each kind has been set.
    for (const game::ConsentKind kind : engine::EnumValues<game::ConsentKind>())
        analytics.SetConsent(kind, true);
    analytics.SetCollectionEnabled(true);
}

/// Null when nothing stands in the step's way.
const char* ReasonToSkipCmp(const UserConsentContext& context, bool answeredInTime) {
    // The order matters little to the flow but decides which reason is logged: a timeout comes
    // first, and an error counts as an answer in time, so it needs its own test.
    if (!answeredInTime)
        return "CMP step skipped because of timeout. Probably poor internet connection.";
    if (context.CmpInitializationError)
        return "CMP step skipped because the CMP failed to initialize.";
    // IsInitialized can end the wait although onReady has stored no status. CmpStep dereferences
    // the status as soon as this function returns null, so this test must stay.
    if (!context.CmpReadyStatus)
        return "CMP ready status not gained!";
    return nullptr;
}

} // namespace

Task<> InitStep::DoStep(const UserConsentSettings& settings, UserConsentLocalization&,
                        UserConsentContext& context) {
    if (settings.cmpSettingsId.empty()) {
        LogError("The CMP settings id is missing from the consent settings.");
        co_return;
    }
    context.cmp.Configure(OptionsFor(settings));
    co_await engine::NextFrame();
    InitializeCmp(&context);
}

Task<> GdprStep::DoStep(const UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    ConsentLog("Gdpr step started");
    if (context.GdprEverAnswered()) {
        ConsentLog("Found GDPR consent, skip the step.");
        co_return;
    }
    ConsentLog("No GDPR consent is stored, starting our own dialog.");
    // Set before the window opens, so that it already holds while the user is still deciding.
    context.isGdprShownThisTime = true;
    Task<> window = UserConsentManager::Instance().ShowGdprWindow(false);
    co_await window;
}

Task<> CmpStep::DoStep(const UserConsentSettings& settings, UserConsentLocalization&,
                       UserConsentContext& context) {
    ConsentLog("CMP step started, waiting for the CMP.");
    const bool answeredInTime = co_await WaitForCmp(context);
    if (const char* reason = ReasonToSkipCmp(context, answeredInTime)) {
        ConsentLog("{}", reason);
        co_return;
    }

    const CmpStatus& status = *context.CmpReadyStatus;
    const std::string& country = status.location.countryCode;
    ConsentLog("Waiting for init is complete. Should collect consent {0} geo is {1}",
               status.shouldCollectConsent, country);
    // The country counts only while the CMP has never been shown. A user who has seen it once and
    // is now in an unlisted country goes on to the branches below, so the blanket grant does not
    // replace an earlier choice.
    if (!context.CmpEverShown() && !settings.IsCmpCountry(country)) {
        ConsentLog("Skip CMP step! User region is not in CMP regions: {}", country);
        co_await GrantOutsideCmpRegions(context.secondAnalytics);
    } else if (status.shouldCollectConsent) {
        context.isCmpShownThisTime = true;
        co_await AskThroughCmp(context);
    } else {
        // Nothing needs asking, so the consents that came with the ready status are applied as if
        // just given.
        ApplyConsent(context, status.consents);
    }
}

bool SettingsCmpStep::IsStepReadyToDo(const UserConsentContext& context) const {
    return context.CmpListsConsents();
}

Task<> SettingsCmpStep::DoStep(const UserConsentSettings&, UserConsentLocalization&,
                               UserConsentContext& context) {
    // The Ref turns false once the local object below is destroyed, so nothing has to clear it,
    // even when the routine is stopped halfway. A plain flag would then stay set and block later
    // showings.
    if (isShowing) {
        ConsentLog("Another instance of settings is showing, or preparing to show!");
        co_return;
    }
    // Lives as long as this routine, however it ends.
    const engine::Object thisShowing;
    isShowing = &thisShowing;
    ConsentLog("Show CMP not from start flow!");
    co_await AskThroughCmp(context);
}

} // namespace Orvet::Steps

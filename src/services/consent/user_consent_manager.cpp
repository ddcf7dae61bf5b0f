/*
 * Runs the consent steps one after another and opens the GDPR and CMP screens on request. The
 * constructor checks the list of steps, StartFlow then runs the initial step and the listed ones,
 * and all of them work on one shared context. What they leave there, above all the CMP status,
 * decides later whether the settings offer the CMP and whether it is still due.
 */
#include "services/consent/user_consent_manager.h"

#include "services/consent/consent_log.h"
#include "services/consent/gdpr_window_controller.h"

namespace Orvet {
namespace {

using engine::Task;

// Matches classes derived from `Step` too. The pointer is not an owning one: it lives as long as
// the step stays in `settings.steps`.
template <typename Step>
BaseStep* FirstStep(const UserConsentSettings& settings) {
    for (const auto& step : settings.steps)
        if (dynamic_cast<Step*>(step.get()))
            return step.get();
    return nullptr;
}

} // namespace

UserConsentManager::UserConsentManager(UserConsentSettings consentSettings, UserConsentLocalization texts,
                                       IConsentManagementSdk& cmp, game::ISecondAnalytics& secondAnalytics)
    : settings(std::move(consentSettings)), localization(std::move(texts)), context(cmp, secondAnalytics) {
    CheckSteps();
    ConsentLog("{0}.{1}.{2} version initialized!", ManagerVersion[0], ManagerVersion[1], ManagerVersion[2]);
    ConsentLog("CMP settings id: {}", settings.cmpSettingsId);
}

void UserConsentManager::CheckSteps() {
    cmpUcmStep = FirstStep<Steps::CmpStep>(settings);
    if (!cmpUcmStep || !FirstStep<Steps::GdprStep>(settings))
        throw std::runtime_error(fmt::format(
            "{}Can't find GDPR or CMP step in User Consent Settings! They are necessary!", logPrefix));
}

void UserConsentManager::StartFlow(engine::Action onFlowFinished) {
    engine::StartRoutine(*this, RunFlow(std::move(onFlowFinished)));
}

Task<> UserConsentManager::RunFlow(engine::Action onFlowFinished) {
    // The initial step is not part of the settings, and runs before all of those.
    co_await RunStep(initStep);
    // Each step is awaited before the next is asked whether it is ready, so a step can depend on
    // what an earlier one left in the context.
    for (const auto& step : settings.steps)
        co_await RunStep(*step);
    ConsentLog("Orvet flow finished!");
    if (onFlowFinished)
        onFlowFinished();
}

Task<> UserConsentManager::RunStep(BaseStep& step) {
    // A step that fails must not keep the player on the loading screen.
    try {
        // The readiness check is inside the try as well, so an exception from it also costs only
        // this step.
        if (step.IsStepReadyToDo(context))
            co_await step.DoStep(settings, localization, context);
        else
            ConsentLog("{0} is skipped!", step.TypeName());
    } catch (const std::exception& error) {
        LogError(fmt::format("{} failed: {}", step.TypeName(), error.what()));
    }
}

// The language code is taken by value because the coroutine may outlive the caller's string. The
// language chosen here stays in force for later windows.
Task<> UserConsentManager::ShowGdprWindow(bool fromSettings, std::string languageCode) {
    if (!languageCode.empty())
        localization.SetLanguage(languageCode);
    const engine::Ref<GDPRWindowController> window = &OpenGdprWindow(fromSettings);
    if (!fromSettings)
        ConsentLog("GDPR window is shown! Wait for confirmation");
    // The reference turns false once the window is destroyed, which is what accepting does, so
    // this loop is the wait for the answer.
    while (window)
        co_await engine::NextFrame();
}

GDPRWindowController& UserConsentManager::OpenGdprWindow(bool fromSettings) {
    GDPRWindowController& window = settings.popupPrefab(engine::SceneRoot());
    // The window has to exist before this handler, which captures it by reference to close it.
    const auto accept = [this, fromSettings, &window] {
        if (!fromSettings) {
            context.SetGdprConsent(true);
            ConsentLog("GDPR consent received!");
        }
        // Comes after the consent is stored, because it ends the wait in ShowGdprWindow, and
        // whoever resumes then may read the consent.
        window.GetNode().Destroy();
    };
    window.Initialize({.onAccept = accept,
                       .header = localization.GetGDPRHeaderLocalized(),
                       .mainText = localization.GetGDPRDescriptionLocalized(settings.companyName),
                       .termsText = localization.GetGDPRTermsButtonTextLocalized(),
                       .privacyText = localization.GetGDPRPrivacyButtonTextLocalized(),
                       .acceptText = localization.GetAcceptText(),
                       .termsLink = settings.termsLink,
                       .privacyLink = settings.privacyLink,
                       .isHindi = localization.GetIsHindi(),
                       .isThai = localization.GetIsThai(),
                       .overflows = localization.IsOverflowRequired(),
                       .companyName = settings.companyName,
                       .companyLogo = settings.companyLogo,
                       .mascotLogo = settings.mascotLogo});
    return window;
}

// Reads the CMP status without a check, so call it only after CmpListsConsents() has returned
// true, as both callers do through the order of their conditions.
bool UserConsentManager::IsInCmpCountry() const {
    return settings.IsCmpCountry(context.CmpReadyStatus->location.countryCode);
}

// Someone who has seen the CMP keeps the button even outside the listed countries.
bool UserConsentManager::NeedShowCmpButton() const {
    return context.CmpListsConsents() && (context.CmpEverShown() || IsInCmpCountry());
}

Task<> UserConsentManager::ShowCmpFromSettings() {
    return settingsCmpStep.DoStep(settings, localization, context);
}

bool UserConsentManager::CmpIsReadyButNotShown() const {
    return context.CmpListsConsents() && !context.CmpInitializationError && !context.CmpEverShown() &&
           IsInCmpCountry();
}

Task<> UserConsentManager::TryShowCmpIfNeverShown() {
    if (!CmpIsReadyButNotShown()) {
        ConsentLog("Showing CMP if it wasn't ever shown before called. "
                   "Seems like it was shown or not ready, or not necessary!");
        co_return;
    }
    ConsentLog("Showing CMP if it wasn't ever shown before called. Seems like it wasn't shown and ready!");
    // Called directly and not through RunStep, so an exception reaches whoever awaits this task.
    co_await cmpUcmStep->DoStep(settings, localization, context);
}

void UserConsentManager::RemoveConsent() {
    context.SetGdprConsent(false);
    // The stored consent is already gone by now, and an error reported by the CMP is logged
    // without bringing it back.
    context.cmp.ClearUserSession([](const std::string& message) {
        LogError("Something got wrong while removing CMP consent. Details: " + message);
    });
}

} // namespace Orvet

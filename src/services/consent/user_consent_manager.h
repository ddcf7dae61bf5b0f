#pragma once

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "services/consent/steps.h"
#include "services/consent/user_consent_context.h"
#include "services/consent/user_consent_localization.h"

namespace Orvet {

/// Runs the consent flow before the game starts, and shows its two screens again for the settings.
class UserConsentManager : public engine::Object, public engine::SingleInstance<UserConsentManager> {
public:
    static constexpr int ManagerVersion[] = {5, 2, 2};

    /// Throws when the settings lack the GDPR step or the CMP step.
    UserConsentManager(UserConsentSettings settings, UserConsentLocalization localization,
                       IConsentManagementSdk& cmp, game::ISecondAnalytics& secondAnalytics);

    /// Returns at once. The action runs when the flow has ended, also after a step that failed.
    void StartFlow(engine::Action onFlowFinished);

    bool GdprConsent() const { return context.GdprConsent(); }
    /// Completes when the user accepts. Accepting from the settings stores nothing.
    engine::Task<> ShowGdprWindow(bool fromSettings, std::string languageCode = {});

    bool NeedShowCmpButton() const;
    engine::Task<> ShowCmpFromSettings();
    bool CmpIsReadyButNotShown() const;
    engine::Task<> TryShowCmpIfNeverShown();

    void RemoveConsent();

private:
    void CheckSteps();
    engine::Task<> RunFlow(engine::Action onFlowFinished);
    engine::Task<> RunStep(BaseStep& step);
    GDPRWindowController& OpenGdprWindow(bool fromSettings);
    bool IsInCmpCountry() const;

    UserConsentSettings settings;
    UserConsentLocalization localization;
    UserConsentContext context;
    Steps::InitStep initStep;
    Steps::SettingsCmpStep settingsCmpStep;
    BaseStep* cmpUcmStep = nullptr;
};

} // namespace Orvet

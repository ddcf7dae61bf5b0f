#pragma once

#include "engine/core/object.h"
#include "services/consent/consent_management_sdk.h"

#include <optional>

namespace game {
class ISecondAnalytics;
}

namespace Orvet {

/// What the steps of the consent flow share: the stored answers, and what this run has learnt and shown.
class UserConsentContext : public engine::Object {
public:
    UserConsentContext(IConsentManagementSdk& cmp, game::ISecondAnalytics& secondAnalytics)
        : cmp(cmp), secondAnalytics(secondAnalytics) {}

    bool GdprConsent() const;
    void SetGdprConsent(bool value);
    bool GdprEverAnswered() const;

    bool AttEverAnswered() const;
    void SetAttAnswered();

    bool CmpEverShown() const;
    void SetCmpAnswered();
    void ResetCmpAnswered();
    /// Whether the CMP is ready and knows of a service to ask about.
    bool CmpListsConsents() const { return CmpReadyStatus && !CmpReadyStatus->consents.empty(); }

    IConsentManagementSdk& cmp;
    game::ISecondAnalytics& secondAnalytics;

    ServiceConsents CmpConsents;
    std::optional<CmpStatus> CmpReadyStatus;
    bool CmpInitializationError = false;
    bool isGdprShownThisTime = false;
    bool isCmpShownThisTime = false;
};

} // namespace Orvet

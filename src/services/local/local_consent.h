#pragma once

#include "contracts/common.h"
#include "services/consent/consent_management_sdk.h"

namespace engine {
class Button;
}

namespace game {

class ISecondAnalytics;

/// A dialog with one question and its two answers.
struct ConsentQuestion {
    Node& node;
    engine::Button& allow;
    engine::Button& deny;
};

/// Consent management without a network. The region comes from the locale, and there is one thing to ask:
/// whether play statistics may be kept on this machine.
class LocalConsent : public engine::Object, public Orvet::IConsentManagementSdk {
public:
    using DialogTemplate = std::function<ConsentQuestion(Node& parent)>;

    LocalConsent(DialogTemplate dialogTemplate, std::vector<std::string> consentCountries,
                 ISecondAnalytics& analytics)
        : dialogTemplate(std::move(dialogTemplate)), consentCountries(std::move(consentCountries)),
          analytics(analytics) {}

    void Configure(const Orvet::CmpOptions& value) override { options = value; }
    void Initialize(std::function<void(const Orvet::CmpStatus&)> onReady, ErrorHandler onError) override;
    bool IsInitialized() const override { return isInitialized; }
    void ShowFirstLayer(std::function<void(const Orvet::ServiceConsents&)> onResponse) override;
    void ClearUserSession(ErrorHandler onError) override;

private:
    Orvet::CmpStatus Status() const;
    void Mediate();

    DialogTemplate dialogTemplate;
    std::vector<std::string> consentCountries;
    ISecondAnalytics& analytics;
    Orvet::CmpOptions options;
    bool isInitialized = false;
};

} // namespace game

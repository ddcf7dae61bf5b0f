/*
 * Asks one yes-or-no question, keeps the answer in the preferences and passes it to analytics.
 * Initialize applies the stored answer before it reports the status, a click in the first layer
 * stores a new one, and ClearUserSession forgets it. All three paths go through Mediate, so
 * analytics follows the stored value while options.consentMediation is set.
 */
#include "services/local/local_consent.h"

#include "engine/ui/button.h"
#include "services/analytics/analytics_sdks.h"
#include "services/local/device_country.h"
#include "services/local/later.h"
#include "services/texts.h"

#include <algorithm>

namespace game {
namespace {

using engine::Prefs;

/// 1 or 0 once the question is answered.
constexpr const char* answerKey = "local_statistics_consent";

bool IsAllowed() {
    return Prefs().GetInt(answerKey) == 1;
}

Orvet::ServiceConsents Consents() {
    return {{.service = "play statistics", .granted = IsAllowed()}};
}

} // namespace

void LocalConsent::Initialize(std::function<void(const Orvet::CmpStatus&)> onReady, ErrorHandler) {
    Later(*this, [this, onReady = std::move(onReady)] {
        isInitialized = true;
        Mediate();
        onReady(Status());
    });
}

Orvet::CmpStatus LocalConsent::Status() const {
    // Reported as the locale spells it, but lowered for the lookup, so "BR" matches the entry
    // "br".
    const std::string country = DeviceCountry();
    // The key's presence decides, not its value: a stored 0 is a refusal, and it is not asked for
    // again.
    return {.shouldCollectConsent = !Prefs().HasKey(answerKey),
            .consents = Consents(),
            .bannerRequiredAtLocation = std::ranges::count(consentCountries, texts::LowerCased(country)) > 0,
            .location = {.countryCode = country}};
}

void LocalConsent::ShowFirstLayer(std::function<void(const Orvet::ServiceConsents&)> onResponse) {
    const ConsentQuestion question = dialogTemplate(engine::SceneRoot());
    Node& dialog = question.node;
    dialog.name = options.objectName;
    const auto answer = [this, &dialog, onResponse](bool allowed) {
        // Stored first, because Mediate and Consents both read the answer back from the
        // preferences.
        Prefs().SetInt(answerKey, allowed ? 1 : 0);
        Mediate();
        dialog.Destroy();
        onResponse(Consents());
    };
    question.allow.onClick.Subscribe(*this, [answer] { answer(true); });
    question.deny.onClick.Subscribe(*this, [answer] { answer(false); });
}

void LocalConsent::ClearUserSession(ErrorHandler) {
    Prefs().DeleteKey(answerKey);
    Mediate();
}

/// No answer counts as a refusal.
void LocalConsent::Mediate() {
    if (!options.consentMediation)
        return;
    for (const ConsentKind kind : engine::EnumValues<ConsentKind>())
        analytics.SetConsent(kind, IsAllowed());
}

} // namespace game

/*
 * Keeps the answers of the consent flow in the preferences, one key for each question. The setters
 * go through StoreFlag, and the questions about the past look only at whether a key exists.
 */
#include "services/consent/user_consent_context.h"

#include "engine/platform/preferences.h"

namespace Orvet {
namespace {

using engine::Prefs;

constexpr const char* gdprKey = "cons";
constexpr const char* attKey = "consatt";
constexpr const char* cmpKey = "conscmp";

/// A flag is 1 or absent, and is saved at once.
void StoreFlag(const char* key, bool value) {
    if (value)
        Prefs().SetInt(key, 1);
    else
        Prefs().DeleteKey(key);
    Prefs().Commit();
}

} // namespace

bool UserConsentContext::GdprConsent() const {
    return Prefs().GetInt(gdprKey) > 0;
}

void UserConsentContext::SetGdprConsent(bool value) {
    StoreFlag(gdprKey, value);
}

// Storing a refusal deletes the key, so after SetGdprConsent(false) this is false again, as if the
// question had never been asked.
bool UserConsentContext::GdprEverAnswered() const {
    return Prefs().HasKey(gdprKey);
}

bool UserConsentContext::AttEverAnswered() const {
    return Prefs().HasKey(attKey);
}

void UserConsentContext::SetAttAnswered() {
    StoreFlag(attKey, true);
}

bool UserConsentContext::CmpEverShown() const {
    return Prefs().HasKey(cmpKey);
}

void UserConsentContext::SetCmpAnswered() {
    StoreFlag(cmpKey, true);
}

void UserConsentContext::ResetCmpAnswered() {
    StoreFlag(cmpKey, false);
}

} // namespace Orvet

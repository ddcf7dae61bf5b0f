#pragma once

#include "services/consent/consent_language.h"
#include "services/consent/gdpr_window_controller.h"
#include "services/local/local_consent.h"

namespace game {

/// The texts of the local consent dialog in one language.
struct ConsentQuestionTexts : Orvet::ConsentLanguage {
    std::string title;
    std::string question;
    std::string allow;
    std::string deny;
};

// Each fills the screen, on a canvas of its own.
Orvet::GDPRWindowController& BuildGdprWindow(Node& parent, const Orvet::GDPRWindowController::Fonts& fonts);
ConsentQuestion BuildConsentDialog(Node& parent, const ConsentQuestionTexts& texts);

} // namespace game

/*
 * Offers two ways to change the language: a set of buttons, and a debug window that steps by
 * number. A press travels from LanguageButton to ChangeLanguage, which switches the manager first
 * and then moves the highlight. The debug window talks to the manager alone and does not move that
 * highlight.
 */
#include "shell/localization/language_selector.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/localization/localization_manager.h"

#include <algorithm>

namespace game {

namespace {

// This is number 18, so stepping does not go on to hi_hi and the languages after it. From he_he,
// 20, Next gives min(21, 18) = 18.
constexpr int lastSteppedLanguage = static_cast<int>(Language::ms_ms);

} // namespace

void LanguageButton::Init(std::function<void(Language)> changeLang) {
    Activate(false);
    button.onClick.Subscribe(*this, [this, changeLang] { changeLang(lang); });
}

void LanguageButton::Activate(bool isChosen) {
    activateObj.SetActive(isChosen);
}

LanguageUISelector::LanguageUISelector(const std::vector<LanguageButton*>& buttons) {
    // If two buttons share a language the later one wins, and the earlier one is not set up by
    // Init.
    for (LanguageButton* button : buttons)
        buttonCollection[button->lang] = button;
}

void LanguageUISelector::Init(LocalizationManager& manager, Language current) {
    localM = &manager;
    for (const auto& [language, button] : buttonCollection)
        button->Init([this](Language chosen) { ChangeLanguage(chosen); });
    OnLanguageChanged(current);
}

void LanguageUISelector::OnLanguageChanged(Language language) {
    // The old mark is cleared before the new one is set, so choosing the same language again
    // leaves it marked.
    if (lastButton)
        lastButton->Activate(false);
    // Throws if the language has no button, so the set has to cover any language that can be in
    // force.
    lastButton = buttonCollection.at(language);
    lastButton->Activate(true);
}

void LanguageUISelector::ChangeLanguage(Language language) {
    localM->OnLocalizationChange(language);
    OnLanguageChanged(language);
}

void DebugLocalizationWindow::Next() {
    lManager.ChangeLang(std::min(index + 1, lastSteppedLanguage));
    ShowCurrent();
}

void DebugLocalizationWindow::Prev() {
    lManager.ChangeLang(std::max(index - 1, 0));
    ShowCurrent();
}

void DebugLocalizationWindow::ShowCurrent() {
    // Read back from the manager, because it may ignore a number and the language can also be
    // changed elsewhere.
    index = static_cast<int>(lManager.CurrentLanguage());
    text.SetText(std::string(NameOf(lManager.CurrentLanguage())));
}

} // namespace game

#pragma once

#include "contracts/common.h"
#include "engine/scene/component.h"
#include "shell/localization/language.h"

#include <map>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class LocalizationManager;

class LanguageButton : public engine::Component {
public:
    /// `activateObj` is the highlight of the language in force.
    LanguageButton(Language lang, engine::Button& button, Node& activateObj)
        : lang(lang), button(button), activateObj(activateObj) {}

    void Init(std::function<void(Language)> changeLang);
    void Activate(bool isChosen);

    const Language lang;

private:
    engine::Button& button;
    Node& activateObj;
};

/// One button for each language, with the one in force marked.
class LanguageUISelector : public engine::Component {
public:
    explicit LanguageUISelector(const std::vector<LanguageButton*>& buttons);

    void Init(LocalizationManager& manager, Language current);
    void OnLanguageChanged(Language language);
    void ChangeLanguage(Language language);

private:
    std::map<Language, LanguageButton*> buttonCollection;
    LocalizationManager* localM = nullptr;
    LanguageButton* lastButton = nullptr;
};

/// Steps through the languages, for checking how texts fit.
class DebugLocalizationWindow : public engine::Component {
public:
    DebugLocalizationWindow(LocalizationManager& lManager, engine::Text& text)
        : lManager(lManager), text(text) {}

    void Start() override { ShowCurrent(); }
    void Next();
    void Prev();

private:
    void ShowCurrent();

    LocalizationManager& lManager;
    engine::Text& text;
    int index = 0;
};

} // namespace game

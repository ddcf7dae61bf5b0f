#pragma once

#include "contracts/common.h"
#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "shell/localization/language.h"

#include <map>
#include <set>
#include <vector>

namespace game {

class LanguageUISelector;

class ILocalizedText {
public:
    virtual ~ILocalizedText() = default;

    virtual void OnLocalized() = 0;
};

/// Something that puts its texts together itself, and has to do so again in a new language.
class IDynamicLocalized {
public:
    virtual ~IDynamicLocalized() = default;

    virtual void OnDynamcLocalized() = 0;
};

/// Holds the table of texts, chooses the language, and re-localises every registered text when it changes.
class LocalizationManager : public engine::Component, public engine::SingleInstance<LocalizationManager> {
public:
    /// Font families; an empty name stands for the standard ones, which cover every language.
    struct Fonts {
        std::string defaultFont;
        std::string defaultRichFont;
        std::map<Language, std::string> defFontCollection;
        std::map<Language, std::string> richFontCollection;
    };

    struct Settings {
        std::map<std::string, Translations> localizationTable;
        /// By locale ("pt_BR") or, failing that, by its language ("pt").
        std::map<std::string, Language> languageCollection;
        Language defaultLanguage = Language::EN;
        Fonts fonts = {};
    };

    explicit LocalizationManager(Settings settings) : settings(std::move(settings)) {}

    /// Chooses the language and localises the texts that are in the scene already; later ones register
    /// themselves. A selector that is built later can be given its own `Init`.
    void Init(LanguageUISelector* langSelector = nullptr);
    /// Finds every `IDynamicLocalized` of the scene, and calls them now and at each change.
    void OnInitialized();

    Language CurrentLanguage() const { return currentLanguge; }
    /// A key that the table lacks stands for itself, and is logged once.
    std::string GetLocalizationString(const std::string& id);
    const std::string& GetFont() const;
    const std::string& GetRichFont() const;

    void OnLocalizationChange(Language language);
    void ChangeLang(int index);
    void ChangeRu() { OnLocalizationChange(Language::RU); }
    void ChangeENG() { OnLocalizationChange(Language::EN); }

    /// Localises it at once. It is forgotten when it is destroyed.
    void AddLocalizationObject(ILocalizedText& text);
    void RemoveLocalizationObject(ILocalizedText& text);

private:
    /// The stored language, or else the system's.
    Language SelectLang() const;
    Language SelectDefaultLanguage() const;

    Settings settings;
    Language currentLanguge = settings.defaultLanguage;
    std::vector<Ref<ILocalizedText>> localizedCollection;
    std::vector<Ref<IDynamicLocalized>> dynamicLocalized;
    std::set<std::string> missingKeys;
};

} // namespace game

/*
 * Chooses the language, looks up texts and fonts for it and tells the listeners when it changes.
 * Init gathers the ILocalizedText objects and applies the stored or system language; the dynamic
 * ones are gathered by OnInitialized and hear of no change before that. Each change goes through
 * OnLocalizationChange, which sets the language before calling anyone, because listeners that ask
 * for a text or font get the one for currentLanguge.
 */
#include "shell/localization/localization_manager.h"

#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "shell/localization/language_selector.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* languageKey = "Language";

// Relies on NameOf giving an empty name for numbers outside the enum, such as the -1 that
// SelectLang gets when nothing is stored.
bool IsLanguage(int index) {
    return !NameOf(Language{index}).empty();
}

const std::string& FontOf(const std::map<Language, std::string>& fonts, Language language,
                          const std::string& fallback) {
    // The result refers to the map's entry or to the fallback itself, so both must outlive its
    // use; the callers pass members of settings.
    const auto found = fonts.find(language);
    return found != fonts.end() ? found->second : fallback;
}

template <typename T>
std::vector<Ref<T>> AllInScene() {
    const std::vector<T*> found = engine::SceneRoot().GetInChildren<T>(/*includeInactive=*/true);
    return {found.begin(), found.end()};
}

/// Takes a copy, because a listener may make or destroy others.
template <typename T>
void CallLiving(std::vector<Ref<T>> listeners, void (T::*method)()) {
    // Each reference is tested just before its call, since a listener called earlier in the loop
    // may have destroyed this one.
    for (const Ref<T>& listener : listeners)
        if (listener)
            (*listener.*method)();
}

} // namespace

void LocalizationManager::Init(LanguageUISelector* langSelector) {
    // Gathered before the language is applied, so that the change below reaches these texts.
    localizedCollection = AllInScene<ILocalizedText>();
    // This also stores the language, so a choice taken from the system is found as the stored one
    // in the next run.
    OnLocalizationChange(SelectLang());
    if (langSelector)
        langSelector->Init(*this, currentLanguge);
}

void LocalizationManager::OnInitialized() {
    dynamicLocalized = AllInScene<IDynamicLocalized>();
    CallLiving(dynamicLocalized, &IDynamicLocalized::OnDynamcLocalized);
}

std::string LocalizationManager::GetLocalizationString(const std::string& id) {
    Log::Info("{}", id);
    // An empty cell is returned as an empty text; only a missing row falls back to the key.
    if (const auto row = settings.localizationTable.find(id); row != settings.localizationTable.end())
        return row->second[static_cast<std::size_t>(currentLanguge)];
    // The insertion succeeds only the first time, which keeps a text that is asked for repeatedly
    // from filling the log.
    if (missingKeys.insert(id).second)
        Log::Warning("The table of texts has no key \"{}\"", id);
    return id;
}

const std::string& LocalizationManager::GetFont() const {
    return FontOf(settings.fonts.defFontCollection, currentLanguge, settings.fonts.defaultFont);
}

const std::string& LocalizationManager::GetRichFont() const {
    return FontOf(settings.fonts.richFontCollection, currentLanguge, settings.fonts.defaultRichFont);
}

void LocalizationManager::OnLocalizationChange(Language language) {
    currentLanguge = language;
    engine::Prefs().SetInt(languageKey, static_cast<int>(language));
    CallLiving(localizedCollection, &ILocalizedText::OnLocalized);
    CallLiving(dynamicLocalized, &IDynamicLocalized::OnDynamcLocalized);
}

void LocalizationManager::ChangeLang(int index) {
    if (IsLanguage(index))
        OnLocalizationChange(Language{index});
}

void LocalizationManager::AddLocalizationObject(ILocalizedText& text) {
    // Drops the references whose texts have been destroyed, so that the list does not keep growing
    // as texts come and go.
    std::erase(localizedCollection, Ref<ILocalizedText>());
    // A text listed twice would be localised twice at every change.
    if (std::find(localizedCollection.begin(), localizedCollection.end(), &text) != localizedCollection.end())
        return;
    localizedCollection.emplace_back(&text);
    text.OnLocalized();
}

void LocalizationManager::RemoveLocalizationObject(ILocalizedText& text) {
    std::erase(localizedCollection, &text);
}

Language LocalizationManager::SelectLang() const {
    const int stored = engine::Prefs().GetInt(languageKey, -1);
    return IsLanguage(stored) ? Language{stored} : SelectDefaultLanguage();
}

Language LocalizationManager::SelectDefaultLanguage() const {
    const std::string locale = engine::Platform::Instance().Locale();
    Log::Info("systemLang{}", locale);
    // The full locale is tried before its language. For a locale without an underscore, such as
    // "de", find gives npos and both names are "de", so the second try changes nothing.
    for (const std::string& name : {locale, locale.substr(0, locale.find('_'))})
        if (settings.languageCollection.contains(name))
            return settings.languageCollection.at(name);
    return settings.defaultLanguage;
}

} // namespace game

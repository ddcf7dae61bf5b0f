#include "shell/localization/tr.h"

#include "engine/ui/text.h"
#include "shell/localization/localized_text.h"

namespace game {

engine::kit::Caption Tr(const std::string& key) {
    return {Translate(key), [key](engine::Text& text) { Localize(text, key); }};
}

void Localize(engine::Text& label, const std::string& key) {
    if (auto* localized = label.GetNode().Get<LocalizedText>())
        localized->SetKey(key);
    else
        label.GetNode().Add<LocalizedText>(key, label);
}

std::string Translate(const std::string& key) {
    LocalizationManager* manager = LocalizationManager::FindInstance();
    return manager ? manager->GetLocalizationString(key) : key;
}

} // namespace game

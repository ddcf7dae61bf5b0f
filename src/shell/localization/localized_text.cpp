#include "shell/localization/localized_text.h"

#include "engine/text/text_renderer.h"
#include "engine/ui/text.h"
#include "shell/localization/tr.h"

namespace game {

void LocalizedItem::SetKey(std::string key) {
    localize_id = std::move(key);
    OnLocalized();
}

void LocalizedItem::Register() {
    if (LocalizationManager* manager = LocalizationManager::FindInstance())
        manager->AddLocalizationObject(*this);
    else
        OnLocalized();
}

LocalizedText::LocalizedText(std::string key, engine::Text& text)
    : LocalizedItem(std::move(key)), text(text) {
    Register();
}

void LocalizedText::OnLocalized() {
    text.SetText(Translate(localize_id));
}

void RichTextLocalized::DisableBolt() {
    if (engine::Text* text = GetNode().Get<engine::Text>()) {
        engine::LabelStyle style = text->Style();
        style.outlined = false;
        text->SetStyle(style);
    }
}

RichTextLocalizedDynamic::RichTextLocalizedDynamic(std::string key) : RichTextLocalized(std::move(key)) {
    Register();
}

void RichTextLocalizedDynamic::OnLocalized() {
    if (engine::TextRenderer* text = GetNode().Get<engine::TextRenderer>())
        text->SetText(Translate(localize_id));
}

} // namespace game

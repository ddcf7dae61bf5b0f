/*
 * Ties the input field to the manager's PlayerName in both directions: a changed name fills the
 * field, and a finished edit sets the name.
 */
#include "app/screens/ui_name_panel.h"

#include "contracts/names.h"
#include "engine/ui/input_field.h"

namespace game {

void UiNamePanel::Init(INameManager& manager) {
    nameManager = &manager;
    manager.PlayerName.Subscribe(*this, [this](const std::string& name) { inputField.SetText(name); });
    inputField.onEndEdit.Subscribe(*this, &UiNamePanel::OnEndEdit);
}

void UiNamePanel::OnEndEdit(std::string text) {
    // An empty edit becomes Player, both in the field and in the manager.
    if (text.empty()) {
        Log::Info("EMPTY");
        text = "Player";
        inputField.SetText(text);
    }
    nameManager->PlayerName.Set(std::move(text));
}

} // namespace game

/*
 * Edits the text held by a label, which is the only store of the current text. A release inside
 * the field registers it as the router's `editedField`; from then on the router passes it
 * characters and keys until `EndEdit` clears that slot and raises `onEndEdit`. The caret is a
 * separate widget on the label's node that watches `isEditing`.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/text/utf8.h"
#include "engine/ui/input_router.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_system.h"

namespace engine {

/// Blinks after the label's last letter while the field is being edited.
class InputField::Caret : public Widget {
public:
    explicit Caret(InputField& field) : field(&field) {}

    void Draw(Painter& painter) const override {
        constexpr float width = 5;
        constexpr double shownShare = 0.6;
        if (!field || !field->isEditing || Time::Cycle(1) > shownShare)
            return;
        const Rect letters = field->label.TextBounds();
        const Vec2 centre{letters.max.x + 1.5f * width, letters.Center().y};
        painter.DrawRoundedBox(Rect::Around(centre, {width, field->label.Style().size}), width / 2,
                               theme::gold);
    }

private:
    Ref<InputField> field;
};

InputField::InputField(Text& label, int characterLimit) : characterLimit(characterLimit), label(label) {
    label.GetNode().Add<Caret>(*this);
}

// `textBeforeEdit` stays as it is, so Escape during an edit still returns to the text from
// `BeginEdit`.
void InputField::SetText(std::string value) {
    label.SetText(characterLimit > 0 ? Truncate(value, characterLimit) : std::move(value));
}

void InputField::BeginEdit() {
    if (isEditing)
        return;
    // The other field has to end first: its `EndEdit` empties this same slot and would wipe out a
    // registration made earlier.
    Ref<InputField>& editedField = UiSystem::Instance().router->editedField;
    if (editedField)
        editedField->EndEdit();
    editedField = this;
    isEditing = true;
    textBeforeEdit = GetText();
}

void InputField::EndEdit() {
    // Clearing the flag before the handlers run makes a repeated call do nothing, so each edit
    // raises the event once.
    if (!std::exchange(isEditing, false))
        return;
    UiSystem::Instance().router->editedField = nullptr;
    // A copy, since a handler may well set the text.
    onEndEdit.Raise(std::string(GetText()));
}

void InputField::Type(const std::string& characters) {
    std::u32string printable = DecodeUtf8(characters);
    std::erase_if(printable, [](char32_t c) { return c < U' ' || c == U'\x7f'; });
    // Letters go in one by one until the limit: with a limit of 5, typing "xyz" after "abc" leaves
    // "abcxy".
    for (const std::string& letter : SplitIntoClusters(EncodeUtf8(printable))) {
        std::string longer = GetText() + letter;
        if (characterLimit > 0 && CountCharacters(longer) > characterLimit)
            return;
        label.SetText(std::move(longer));
    }
}

void InputField::Press(const KeyEvent& key) {
    if (!key.isDown)
        return;
    // The check for empty text keeps the count from becoming -1.
    if (key.key == Key::Backspace && !GetText().empty())
        label.SetText(Truncate(GetText(), CountCharacters(GetText()) - 1));
    // The old text is restored before `EndEdit`, so that the handlers receive it.
    if (key.key == Key::Escape)
        label.SetText(textBeforeEdit);
    if (key.key == Key::Enter || key.key == Key::Escape)
        EndEdit();
}

void InputField::OnPointerUp(const Pointer& pointer) {
    if (GetRect().CoversScreenPoint(pointer.position))
        BeginEdit();
}

} // namespace engine

#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace engine {

struct KeyEvent;

/// One line of editable text, shown by `label`. A press begins editing; Enter, a press elsewhere or being
/// hidden ends it, and Escape ends it with the text that it had before.
class InputField : public Control {
public:
    /// A limit of 0 is none.
    explicit InputField(Text& label, int characterLimit = 0);

    const std::string& GetText() const { return label.GetText(); }
    void SetText(std::string value);

    void BeginEdit();
    void EndEdit();

    /// For the system, while editing.
    void Type(const std::string& characters);
    void Press(const KeyEvent& key);

    void OnPointerUp(const Pointer& pointer) override;
    bool KeepsDrag() const override { return false; }

    Event<const std::string&> onEndEdit;
    /// In characters, not bytes.
    int characterLimit;

private:
    class Caret;

    Text& label;
    std::string textBeforeEdit;
    bool isEditing = false;
};

} // namespace engine

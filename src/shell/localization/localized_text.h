#pragma once

#include "shell/localization/localization_manager.h"

namespace engine {
class Text;
}

namespace game {

/// A component that keeps a text on its node at the table's entry for a key.
class LocalizedItem : public engine::Component, public ILocalizedText {
public:
    explicit LocalizedItem(std::string key) : localize_id(std::move(key)) {}

    /// Shows another entry from now on.
    void SetKey(std::string key);

protected:
    /// For the last line of a constructor: shows the text, and keeps it up to date if there is a manager.
    void Register();

    std::string localize_id;
};

/// For a label of the interface.
class LocalizedText : public LocalizedItem {
public:
    LocalizedText(std::string key, engine::Text& text);

    void OnLocalized() override;

private:
    engine::Text& text;
};

/// Marks the label on its node as hand-styled: it keeps the content that it was built with.
class RichTextLocalized : public LocalizedItem {
public:
    using LocalizedItem::LocalizedItem;

    void OnLocalized() override {}
    /// Takes the emphasis, which is the ink outline, off the label.
    void DisableBolt();
};

/// For a text in the world. Add it after the node's `TextRenderer`; without one it does nothing.
class RichTextLocalizedDynamic : public RichTextLocalized {
public:
    explicit RichTextLocalizedDynamic(std::string key);

    void OnLocalized() override;
};

} // namespace game

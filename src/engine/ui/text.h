#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

#include <memory>
#include <string>

namespace engine {

struct LabelStyle {
    /// The font's size in canvas units. A text that would not fit its rectangle is drawn smaller.
    float size = 40;
    Anchor align = Anchor::Center;
    bool wrap = false;
    /// An ink outline with a slight drop.
    bool outlined = true;
    /// The text already runs from left to right in its final forms.
    bool inDisplayOrder = false;
    /// Draws small letters as capitals; the text itself stays as it is.
    bool allCapitals = false;
    /// A family that is tried before the standard ones.
    std::string font;
};

/// A text in any script. It is shaped only when it is drawn or measured.
class Text : public Graphic, public ILayoutElement {
public:
    explicit Text(std::string text = {}, const LabelStyle& style = {}, Color color = {});
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    const LabelStyle& Style() const { return style; }
    void SetStyle(const LabelStyle& value);

    /// The box that the letters take up, in the node's space.
    Rect TextBounds() const;

    void Draw(Painter& painter) const override;
    LayoutSizes GetLayoutSizes(Axis axis) const override;

private:
    struct Shaped;

    void Invalidate();

    std::string text;
    LabelStyle style;
    std::unique_ptr<Shaped> shaped;
};

} // namespace engine

#pragma once

#include "contracts/ads.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class InputField;
class RectTransform;
class Text;
} // namespace engine

namespace game {

/// Scrolls an image's repeating picture sideways, `speed` repeats a second.
class TextureShifter : public engine::Component {
public:
    TextureShifter(engine::Image& image, float speed) : image(image), speed(speed) {}

    void Update() override;

private:
    engine::Image& image;
    float speed;
};

/// A page transition for a snapping scroll view: lifts the page to `y`.
void TranslateY(engine::RectTransform& page, float y);

class VersionText : public engine::Component {
public:
    explicit VersionText(engine::Text& text) : text(text) {}

    void Start() override;

private:
    engine::Text& text;
};

/// Logs what was typed into a field.
class InputFieldHelper : public engine::Component {
public:
    explicit InputFieldHelper(engine::InputField& field);
};

/// Ad tickets have no animation.
class AdTicketAnimatorNull : public IAdTicketAnimator {
public:
    void ActivateTicketAnim(Node&) override {}
};

} // namespace game

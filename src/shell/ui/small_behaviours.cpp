/*
 * Small components driven by a frame, a start or a field's event, and a function that moves a page
 * vertically.
 */
#include "shell/ui/small_behaviours.h"

#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"

namespace game {

void TextureShifter::Update() {
    const Rect shown = image.uvRect.value_or(Rect{{0, 0}, {1, 1}});
    // Whole repeats are dropped, so that hours of scrolling cost no precision.
    const Vec2 shift{speed * Time::Delta() - std::trunc(shown.min.x), 0};
    // Both corners take the same shift, which keeps the size: min.x 1.25 with a step of 0.01
    // becomes 0.26.
    image.uvRect = Rect{shown.min + shift, shown.max + shift};
}

void TranslateY(engine::RectTransform& page, float y) {
    page.SetAnchoredPosition({page.AnchoredPosition().x, y});
}

void VersionText::Start() {
    text.SetText("V " + engine::Version());
}

InputFieldHelper::InputFieldHelper(engine::InputField& field) {
    field.onEndEdit.Subscribe(*this, [](const std::string& text) { Log::Info("TEXT NAME {}", text); });
}

} // namespace game

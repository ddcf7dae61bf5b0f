/*
 * Keeps one shaped layout between frames: the first draw builds it, later draws reuse it and a
 * changed text discards it, while the colour is handed over at each draw.
 */
#include "engine/text/text_renderer.h"

namespace engine {

TextRenderer::TextRenderer(std::string text, TextStyle style, Vec2 boxSize, Sorting sorting)
    : Drawable(sorting), color(style.color), text(std::move(text)), style(std::move(style)),
      boxSize(boxSize) {}

void TextRenderer::SetText(std::string newText) {
    if (newText == text)
        return;
    text = std::move(newText);
    layout.reset();
}

void TextRenderer::Draw(Painter& painter) const {
    if (!layout)
        layout.emplace(text, style, boxSize);
    layout->Draw(painter, Rect::Around({0, 0}, boxSize), color);
}

} // namespace engine

#include "playtest/eyes.h"

#include "engine/platform/input.h"

#include <fmt/core.h>

#include <algorithm>

namespace playtest {
namespace {

using namespace engine::inspection;

std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

bool HoldsWords(const std::string& text, const std::string& words) {
    const auto isInWord = [&](std::size_t index) {
        return std::isalnum(static_cast<unsigned char>(text[index]));
    };
    const auto splitsWord = [&](std::size_t edge) {
        return edge > 0 && isInWord(edge - 1) && isInWord(edge);
    };
    for (std::size_t start = text.find(words); start != text.npos; start = text.find(words, start + 1))
        if (!splitsWord(start) && !splitsWord(start + words.size()))
            return true;
    return false;
}

std::string PlaceOf(const engine::Rect& rect) {
    const engine::Vec2 centre = rect.Center();
    return fmt::format("at {:.0f},{:.0f}", centre.x, engine::Input::Instance().screenSize.y - centre.y);
}

const char* ObstacleOf(const VisibleButton& button) {
    if (button.pressPoint)
        return "";
    if (!button.interactable)
        return " (disabled)";
    return button.scrollHint ? " (out of view)" : " (covered)";
}

} // namespace

bool IsTextVisible(const std::string& words) {
    return std::ranges::any_of(
        VisibleTexts(), [&](const VisibleText& shown) { return HoldsWords(OnOneLine(shown.text), words); });
}

std::vector<VisibleButton> ButtonsLabelled(const std::string& label) {
    std::vector<VisibleButton> buttons = VisibleButtons();
    std::erase_if(buttons, [&](const VisibleButton& button) {
        return button.nodeName != label &&
               std::ranges::find(button.texts, label, OnOneLine) == button.texts.end();
    });
    std::ranges::reverse(buttons);
    return buttons;
}

std::string DescribeScreen() {
    std::string lines;
    for (const VisibleButton& button : VisibleButtons())
        lines += fmt::format("button {} \"{}\" {}{}\n", button.nodeName, OnOneLine(button.label),
                             PlaceOf(button.screenRect), ObstacleOf(button));
    for (const VisibleText& shown : VisibleTexts())
        lines += fmt::format("text \"{}\" {}\n", OnOneLine(shown.text), PlaceOf(shown.screenRect));
    return lines;
}

} // namespace playtest

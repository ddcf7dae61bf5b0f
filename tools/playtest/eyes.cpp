/*
 * Answers questions about what the screen shows at the moment of the call, from two sources. Texts
 * and buttons come from the engine's inspection lists, while CountShown and ReadShown look up a
 * path by walking the scene from its root. Texts pass through OnOneLine before they are compared
 * or handed out, so a caller can match them with words on a single line. Nothing is kept between
 * calls.
 */
#include "playtest/eyes.h"

#include "engine/platform/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace playtest {
namespace {

using namespace engine::inspection;

std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// Tries each occurrence in turn, since the first may lie inside a longer word: in "150 50" the one
// at index 1 is refused and the one at 4 accepted.
bool HoldsWords(const std::string& text, const std::string& words) {
    const auto isInWord = [&](std::size_t index) {
        return std::isalnum(static_cast<unsigned char>(text[index]));
    };
    // An edge splits a word only with a letter or digit on both sides. At the end of the text the
    // index yields the terminating null, which is neither.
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
    // Flips y, which a screenshot counts from the top: on a screen 720 high, a centre at y 700 is
    // printed as 20.
    return fmt::format("at {:.0f},{:.0f}", centre.x, engine::Input::Instance().screenSize.y - centre.y);
}

const char* ObstacleOf(const VisibleButton& button) {
    if (button.pressPoint)
        return "";
    if (!button.interactable)
        return " (disabled)";
    return button.scrollHint ? " (out of view)" : " (covered)";
}

void CollectShown(const engine::Node& parent, std::string_view path, std::vector<engine::Node*>& found) {
    const std::size_t slash = path.find('/');
    for (engine::Node* node : parent.Children()) {
        const auto* group = node->Get<engine::CanvasGroup>();
        // Skips the whole subtree, so nothing below a hidden node is found, however visible it is
        // by itself.
        if (!node->IsActiveSelf() || (group && group->alpha <= 0))
            continue;
        // A node with another name hands the full path on, which lets names be any depth apart. A
        // match uses up the first name, and the search stops at a match of the last.
        if (node->name != path.substr(0, slash))
            CollectShown(*node, path, found);
        else if (slash == path.npos)
            found.push_back(node);
        else
            CollectShown(*node, path.substr(slash + 1), found);
    }
}

std::vector<engine::Node*> ShownNodes(const std::string& path) {
    std::vector<engine::Node*> found;
    CollectShown(engine::SceneRoot(), path, found);
    return found;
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
    // Puts the frontmost button first, the order in which Hands::TryTap tries them.
    std::ranges::reverse(buttons);
    return buttons;
}

int CountShown(const std::string& path) {
    return static_cast<int>(ShownNodes(path).size());
}

std::optional<std::string> ReadShown(const std::string& path) {
    // A node with neither text nor image leaves the answer to the next one. Within a node, a text
    // wins over a bar.
    for (const engine::Node* node : ShownNodes(path)) {
        for (const engine::Text* text : node->GetInChildren<engine::Text>())
            return OnOneLine(text->GetText());
        for (const engine::Image* bar : node->GetInChildren<engine::Image>())
            return std::to_string(std::lround(100 * bar->fillAmount));
    }
    return std::nullopt;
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

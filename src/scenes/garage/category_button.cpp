/*
 * Builds a button with a sunken window for a picture, a caption below it and a badge, and returns
 * the parts that a caller fills or switches later.
 */
#include "scenes/garage/category_button.h"

#include "engine/ui/kit.h"

namespace game {

using namespace engine::kit;

CategoryButton BuildCategoryButton(Node& slot, const std::string& name, const Caption& caption) {
    const ButtonParts button = Button(slot, {.name = name});
    Node& window = Well(button.face, {.at = Fill({14, 14, 14, 64}), .color = theme::card}).GetNode();
    Icon(window, {.at = Fill(-6), .picture = "icons/glow", .color = theme::white.WithAlpha(0.35f)});
    // Comes after the glow, so that whatever is put in it lies in front.
    Node& iconHolder = Group(window, "icon_holder", Fill({10, 14, 10, 2}));
    Label(button.face, {.at = Along(Edge::Bottom, 56, {16, 6}), .caption = caption, .size = 40});
    Node& badge = Badge(button.node);
    badge.SetActive(false);
    return {.button = button.button, .iconHolder = iconHolder, .face = button.face, .badge = badge};
}

} // namespace game

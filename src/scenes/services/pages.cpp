/*
 * Decides what happens when the player follows a link. A link is either passed to the platform or
 * answered inside the game, by a page from a bundled text file or by a note of thanks. Both of
 * these are screens placed directly under the scene's root, and each destroys itself when its
 * button is clicked, so the caller has nothing to keep or clean up.
 */
#include "scenes/services/pages.h"

#include "contracts/common.h"
#include "contracts/layers.h"
#include "engine/core/data.h"
#include "engine/platform/platform.h"
#include "engine/ui/kit.h"
#include "scenes/motion.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;
namespace kit = engine::kit;
using engine::Data;

void BuildSection(Node& list, const Data& section) {
    Node& well = Well(list, {.name = "section"}).GetNode();
    Icon(well, {.at = At(Anchor::Left, {28, 0}, {116, 116}), .picture = section["icon"].Text()});
    // The heading ends 14 + 52 = 66 units down and the text begins at 68. Both start to the right
    // of the icon, which reaches to 144.
    Label(well, {.at = Along(Edge::Top, 52, {172, 14, 28, 0}),
                 .caption = Tr(section["heading"].Text()),
                 .size = 42,
                 .color = theme::gold,
                 .align = Anchor::Left,
                 .wrap = true});
    Label(well, {.at = Fill({176, 68, 28, 12}),
                 .caption = Tr(section["text"].Text()),
                 .size = 34,
                 .color = theme::cream,
                 .align = Anchor::TopLeft,
                 .wrap = true,
                 .outlined = false});
}

void ShowPage(const Data& page) {
    // The later of two canvases of one order is in front, so this covers the window that opened it.
    Node& screen = Screen(engine::SceneRoot(), "page", canvases::consent);
    const DialogParts dialog =
        Dialog(screen, {.size = {1560, 900}, .title = Tr(page["title"].Text()), .closable = true});
    Node& list = Column(dialog.body, {.name = "sections"});
    for (const Data& section : page["sections"].Items())
        BuildSection(list, section);
    // `close` can be used because the dialog was asked to be closable. The handler outlives this
    // function, but it refers to the node itself and not to a local copy.
    dialog.close->onClick.Subscribe(screen, [&screen] { screen.Destroy(); });
}

void ShowThanks() {
    Node& screen = Screen(engine::SceneRoot(), "thanks", canvases::popUps);
    const DialogParts dialog =
        Dialog(screen, {.size = {960, 760}, .title = Tr("THANK YOU!"), .color = theme::orange});
    // An arch of five, the largest in the middle.
    for (const float step : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
        // Sizes run 132, 166, 200 from the ends to the middle, and heights 108, 147, 160.
        // Neighbours are only 150 apart and overlap, so the loop goes from the outside in and adds
        // the largest star last.
        const float size = 200 - 34 * std::abs(step);
        const Vec2 place{150 * step, 160 - 13 * step * step};
        Icon(dialog.body, {.at = At(Anchor::Center, place, {size, size}), .picture = "icons/star"})
            .GetNode()
            .Add<Bob>(Bob::Swing{.offset = {0, 6}, .degrees = 4, .period = 2.4f + step / 5});
    }
    Label(dialog.body,
          {.at = Fill({0, 260, 0, 152}),
           .caption = Tr("The game is not in any store, so your five stars stay right here with you."),
           .size = 44,
           .wrap = true});
    const ButtonParts close = kit::Button(dialog.body, {.name = "thanks_close",
                                                        .at = At(Anchor::Bottom, {0, 0}, {460, 128}),
                                                        .caption = Tr("CONTINUE"),
                                                        .color = theme::gold});
    close.button.onClick.Subscribe(screen, [&screen] { screen.Destroy(); });
}

// Needs a link that contains "://". If no slash follows the host, `find` returns `npos` and
// `substr` keeps the whole rest. The result is a view into the caller's text and must not outlive
// it.
std::string_view HostOf(std::string_view link) {
    constexpr std::string_view afterScheme = "://";
    link.remove_prefix(link.find(afterScheme) + afterScheme.size());
    return link.substr(0, link.find('/'));
}

} // namespace

void OpenLinkOrPage(const std::string& link) {
    constexpr std::string_view bundled = "page:";
    // "page:terms" shows the entry "terms" of the bundled file; a link without the prefix goes to
    // the platform unchanged.
    if (link.starts_with(bundled))
        ShowPage(Data::Load("text/pages.json")[link.substr(bundled.size())]);
    else
        engine::Platform::Instance().OpenLink(link);
}

void OpenStorePage(const std::string& link) {
    // The ending "invalid" is reserved and never belongs to a real site, so such a link marks a
    // store page that does not exist, and the player is thanked instead.
    if (HostOf(link).ends_with(".invalid"))
        ShowThanks();
    else
        engine::Platform::Instance().OpenLink(link);
}

} // namespace game

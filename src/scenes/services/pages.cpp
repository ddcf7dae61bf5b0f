#include "scenes/services/pages.h"

#include "contracts/common.h"
#include "contracts/layers.h"
#include "engine/core/data.h"
#include "engine/platform/platform.h"
#include "engine/ui/kit.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;
using engine::Data;

void BuildSection(Node& list, const Data& section) {
    Node& well = Well(list, {.name = "section"}).GetNode();
    Icon(well, {.at = At(Anchor::Left, {28, 0}, {116, 116}), .picture = section["icon"].Text()});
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
    dialog.close->onClick.Subscribe(screen, [&screen] { screen.Destroy(); });
}

} // namespace

void OpenLinkOrPage(const std::string& link) {
    constexpr std::string_view bundled = "page:";
    if (link.starts_with(bundled))
        ShowPage(Data::Load("text/pages.json")[link.substr(bundled.size())]);
    else
        engine::Platform::Instance().OpenLink(link);
}

} // namespace game

#include "scenes/garage/stat_lines.h"

#include "engine/ui/kit.h"
#include "scenes/garage/catalogue_file.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;

struct StatLook {
    StatType stat;
    Caption name;
    Picture icon;
    Color color;
};

std::vector<StatLook> StatLooks() {
    return {
        {StatType::Health, Tr("HEALTH"), "icons/stat_health", theme::red},
        {StatType::Damage, Tr("DAMAGE"), "icons/stat_damage", theme::orange},
        {StatType::Speed, Tr("SPEED"), "icons/stat_speed", theme::gold},
        {StatType::ReloadSpeed, Tr("RELOAD"), "icons/stat_reload", theme::green},
        {StatType::FireDistance, Tr("RANGE"), "icons/stat_range", theme::blue},
        {StatType::BulletCapacity, Tr("AMMO"), "icons/stat_ammo", theme::purple},
    };
}

StatLine& BuildStatLine(Node& column, const StatLook& look, float height) {
    const std::string statName(NameOf(look.stat));
    Node& node = Well(column, {.name = statName, .at = Sized({0, height})}).GetNode();
    const float iconSize = height * 0.76f;
    const float margin = height * 0.14f;
    const float gaugeHeight = height * 0.22f;
    Icon(node, {.at = At(Anchor::Left, {margin, 0}, {iconSize, iconSize}), .picture = look.icon});

    Node& body = Group(node, "body", Fill({iconSize + 2 * margin, margin / 2, 20, margin}));
    engine::Bar& gauge = Bar(body, {.at = Along(Edge::Bottom, gaugeHeight), .color = look.color});
    Node& text = Group(body, "text", Fill({0, 0, 0, gaugeHeight}));
    const float figureSize = std::min(height * 0.46f, 44.f);
    Label(text, {.at = Between({0, 0}, {0.46f, 1}),
                 .caption = look.name,
                 .size = figureSize * 0.78f,
                 .color = theme::muted,
                 .align = Anchor::Left,
                 .outlined = false});

    Node& figures = Row(text, {.at = Between({0.46f, 0}, {1, 1}), .spacing = 8, .align = Anchor::Right});
    engine::Text& value = Label(figures, {.size = figureSize});
    Node& next = Row(figures, {.name = "next", .spacing = 8});
    Icon(next, {.at = Sized({28, 28}), .picture = "icons/arrow_right", .color = theme::green});
    const UpgradeStatContainer upgrade{next.Add<engine::CanvasGroup>(),
                                       Label(next, {.size = figureSize, .color = theme::green})};
    upgrade.Show(false);

    return node.Add<StatLine>(StatLine::Widgets{value, gauge, upgrade},
                              CatalogueFile()["fullGauges"][statName].Float(),
                              look.stat == StatType::ReloadSpeed);
}

} // namespace

StatLines BuildStatLines(Node& parent, float lineHeight) {
    Node& column = Column(parent, {.name = "stats", .spacing = lineHeight / 8, .align = Anchor::Top});
    StatLines lines;
    for (const StatLook& look : StatLooks())
        lines[look.stat] = &BuildStatLine(column, look, lineHeight);
    return lines;
}

} // namespace game

/*
 * Builds the column of stat gauges and hands back a pointer to every line, keyed by its stat. A
 * fixed table gives the stats, their colours and their order from the top, while LookOf supplies
 * caption and icon. A line is nested nodes sized from one height, and the StatLine widget on its
 * outer node gets the figure, the gauge and the upgrade to work on.
 */
#include "scenes/garage/stat_lines.h"

#include "engine/ui/kit.h"
#include "scenes/garage/catalogue_file.h"
#include "scenes/garage/stat_looks.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;

/// From the top.
constexpr std::pair<StatType, Color> gaugeColors[] = {
    {StatType::Health, theme::red},        {StatType::Damage, theme::orange},
    {StatType::Speed, theme::gold},        {StatType::ReloadSpeed, theme::green},
    {StatType::FireDistance, theme::blue}, {StatType::BulletCapacity, theme::purple},
};

// The sizes are shares of `height`. At 100 the icon is 76 with a margin of 14, so the body starts
// at 104, and the gauge takes the lowest 22 of the body.
StatLine& BuildStatLine(Node& column, const StatTextVisualInfo& look, Color color, float height) {
    const std::string statName(NameOf(look.stat));
    Node& node = Well(column, {.name = statName, .at = Sized({0, height})}).GetNode();
    const float iconSize = height * 0.76f;
    const float margin = height * 0.14f;
    const float gaugeHeight = height * 0.22f;
    Icon(node, {.at = At(Anchor::Left, {margin, 0}, {iconSize, iconSize}), .picture = look.icon});

    Node& body = Group(node, "body", Fill({iconSize + 2 * margin, margin / 2, 20, margin}));
    engine::Bar& gauge = Bar(body, {.at = Along(Edge::Bottom, gaugeHeight), .color = color});
    Node& text = Group(body, "text", Fill({0, 0, 0, gaugeHeight}));
    // The cap takes over above a height of about 96: at 100 the share would be 46, so the figure
    // is 44 and the caption about 34.
    const float figureSize = std::min(height * 0.46f, 44.f);
    Label(text, {.at = Between({0, 0}, {0.46f, 1}),
                 .caption = Tr(look.text),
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

    // The value for a full gauge is looked up by the stat's name, so the names under "fullGauges"
    // must be spelt as NameOf spells them. The last argument is true for ReloadSpeed alone.
    return node.Add<StatLine>(StatLine::Widgets{value, gauge, upgrade},
                              CatalogueFile()["fullGauges"][statName].Float(),
                              look.stat == StatType::ReloadSpeed);
}

} // namespace

StatLines BuildStatLines(Node& parent, float lineHeight) {
    Node& column = Column(parent, {.name = "stats", .spacing = lineHeight / 8, .align = Anchor::Top});
    StatLines lines;
    for (const auto& [stat, color] : gaugeColors)
        lines[stat] = &BuildStatLine(column, LookOf(stat), color, lineHeight);
    return lines;
}

} // namespace game

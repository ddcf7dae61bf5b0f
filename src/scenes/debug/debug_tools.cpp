/*
 * Adds developer tools to a main scene that already stands: a dialog of cheats, a column of stat
 * sliders hung on the garage's info panel, and a screenshot component. BuildDebugTools looks the
 * game's panels up by type below the root, so they must exist before it runs. The builders only
 * lay out widgets and pass references to DebugPanel, DebugStatPanel and ScreenshotHelper. The
 * sliders get their stats and ranges from the catalogue's fullGauges, so that file decides which
 * rows appear.
 */
#include "scenes/debug/debug_tools.h"

#include "app/debug/debug_button.h"
#include "app/debug/debug_stat_panel.h"
#include "app/debug/screenshot_helper.h"
#include "contracts/layers.h"
#include "engine/platform/platform.h"
#include "engine/ui/kit.h"
#include "garage/shop/views/info_panel.h"
#include "match/hud/in_game_panel.h"
#include "match/hud/name_panel.h"
#include "scenes/garage/catalogue_file.h"
#include "vehicles/parts/shop_item.h"

// The labels are for developers, and stay in English.
namespace game {
namespace {

using namespace engine::kit;
namespace kit = engine::kit;

constexpr float captionSize = 34;
constexpr float sliderRowHeight = 56;
/// A slider runs over these shares of the value that fills the stat's gauge in the garage.
constexpr float leastShare = 0.05f;
// For a full gauge of 200 the slider runs from 0.05 * 200 = 10 to 1.5 * 200 = 300: past the end of
// the gauge, but not down to zero.
constexpr float mostShare = 1.5f;

// Takes the first match, so the root must hold at least one T. The checked at(0) is there for the
// case of none.
template <typename T>
T& FindIn(const Node& root) {
    return *root.GetInChildren<T>(true).at(0);
}

void BuildCheatPanel(Node& screen, const DebugTargets& targets, const DebugPanel::Settings& settings) {
    const auto open = kit::Button(screen, {.name = "debug_open",
                                           .at = At(Anchor::TopLeft, {theme::margin, -160}, {112, 88}),
                                           .caption = "DEV",
                                           .color = theme::disabled,
                                           .textSize = theme::smallText});
    const auto dialog =
        Dialog(screen, {.name = "debug_panel", .size = {1180, 720}, .title = "DEBUG", .closable = true});
    // The pointer is used unchecked here and again for .Close below, so the dialog has to stay
    // closable.
    dialog.close->GetNode().name = "debug_close";

    // Thirteen cells in three columns make five rows, the last with a single switch.
    Node& grid = Grid(dialog.body, {.cellSize = {340, 92}, .columns = 3, .align = Anchor::Center});
    const auto cell = [&grid](const std::string& name, const char* caption, Color color) {
        return kit::Button(
            grid, {.name = "debug_" + name, .caption = caption, .color = color, .textSize = captionSize});
    };
    // A switch is an ordinary cell with a DebugButton on its node. It is built in the disabled
    // colour, and the component gets both colours to change between.
    const auto toggle = [&cell](const std::string& name, const char* caption) -> DebugButton& {
        const ButtonParts parts = cell(name, caption, theme::disabled);
        return parts.node.Add<DebugButton>(parts.button, parts.plate, theme::green, theme::disabled);
    };

    // The order of these members is the order on the grid, because a braced list is evaluated from
    // top to bottom and each call adds a cell. Designated members must also follow their
    // declaration, so moving a button means moving the field in DebugPanel::Widgets as well.
    const DebugPanel::Widgets widgets{
        .tr = dialog.node,
        .Open = open.button,
        .Close = *dialog.close,
        .AddCups = cell("add_cups", "+20 CUPS", theme::blue).button,
        .AddDiv = cell("add_division", "DIVISION UP", theme::blue).button,
        .AddLeague = cell("add_league", "LEAGUE UP", theme::blue).button,
        .RemoveCups = cell("remove_cups", "-4 CUPS", theme::red).button,
        .RemoveDiv = cell("remove_division", "DIVISION DOWN", theme::red).button,
        .RemoveLeague = cell("remove_league", "LEAGUE DOWN", theme::red).button,
        .GoldButton = cell("gold", "+100000 GOLD", theme::gold).button,
        .skinsButton = cell("parts", "ALL PARTS", theme::gold).button,
        .winLevel = cell("win", "WIN THE MATCH", theme::gold).button,
        .EnableUI = toggle("interface", "INTERFACE"),
        .EnableNames = toggle("names", "NAME PLATES"),
        .NoAds = toggle("no_ads", "NO ADS"),
        .FastReload = toggle("fast_reload", "FAST RELOAD"),
    };
    screen.Add<DebugPanel>(widgets, targets, settings);
}

// One row: the name takes the left 34% of the width, the slider the next 50% and the value the
// last 16%. The value label starts without text and goes to DebugStatSlider together with the
// slider.
DebugStatSlider& BuildStatSlider(Node& column, StatType stat, float fullGauge) {
    const std::string name(NameOf(stat));
    Node& row = Pill(column, {.name = name, .at = Sized({0, sliderRowHeight})}).GetNode();
    Label(row, {.at = Between({0, 0}, {0.34f, 1}, {20, 0, 0, 0}),
                .caption = name,
                .size = 24,
                .align = Anchor::Left});
    engine::Slider& slider = kit::Slider(row, {.name = "debug_" + name,
                                               .at = Between({0.34f, 0}, {0.84f, 1}, {20, 6}),
                                               .range = {leastShare * fullGauge, mostShare * fullGauge}});
    engine::Text& value = Label(row, {.at = Between({0.84f, 0}, {1, 1}, {0, 0, 16, 0}), .size = 28});
    return row.Add<DebugStatSlider>(slider, value, stat);
}

void BuildStatSliders(InfoPanel& infoPanel) {
    // The anchor is the info panel's top left corner and the pivot the column's own top right one,
    // so the column hangs to the left of the panel with a gap between them.
    const Placement beside{.anchorMin = {0, 1},
                           .anchorMax = {0, 1},
                           .pivot = {1, 1},
                           .anchoredPosition = {-theme::gap, 0},
                           .sizeDelta = {560, 3 * sliderRowHeight}};
    Node& column = Column(infoPanel.GetNode(),
                          {.name = "debug_stats", .at = beside, .spacing = 6, .align = Anchor::Top});
    const engine::Data gauges = CatalogueFile()["fullGauges"];
    std::vector<DebugStatSlider*> sliders;
    // Each key must be the name of a StatType, and its number becomes the fullGauge that scales
    // the slider.
    for (const std::string& stat : gauges.Keys())
        sliders.push_back(&BuildStatSlider(column, gauges.EnumNamed<StatType>(stat), gauges[stat].Float()));

    auto& panel = column.Add<DebugStatPanel>(std::move(sliders));
    // Set before the subscription, so that the callback is in place when the first preview
    // arrives. It holds the info panel by reference, and the column is a child of that panel's
    // node.
    panel.Init([&infoPanel](CarItem& item) { infoPanel.UpdateInfoPanel(item); });
    infoPanel.onItemPreviewed.Subscribe(panel, &DebugStatPanel::OnPreview);
}

} // namespace

void BuildDebugTools(Node& root, GameManager& gameManager, const DebugPanel::Settings& settings) {
    // The game fades the two panels itself, so the switches act on the canvases round them.
    Node& battleCanvas = *FindIn<InGamePanel>(root).GetNode().Parent();
    // Reuses a group that is already on the canvas, so that the node does not get a second one.
    auto* battleGroup = battleCanvas.Get<engine::CanvasGroup>();
    const DebugTargets targets{
        .gm = gameManager,
        .uICanvas = battleGroup ? *battleGroup : battleCanvas.Add<engine::CanvasGroup>(),
        .nameCanvas = *FindIn<NamePanel>(root).GetNode().Parent(),
    };
    Node& screen = Screen(root, "debug_tools", canvases::debug);
    BuildCheatPanel(screen, targets, settings);
    BuildStatSliders(FindIn<InfoPanel>(root));
    // Without a data folder there is nowhere to save, and the component is left out.
    if (const std::string folder = engine::Platform::Instance().DataFolder(); !folder.empty())
        screen.Add<ScreenshotHelper>(folder);
}

} // namespace game

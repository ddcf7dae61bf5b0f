/*
 * Builds the upgrade screen, the lobby button that opens it and the totals along its lower edge.
 * The node table is read from JSON and checked entry by entry, then handed to UpgradeTreeContainer
 * with the stat manager, the node factory and the panel. The totals listen to that same stat
 * manager, so they change through its event and not through calls from the container. Within the
 * screen, the order of building is the order of drawing: blueprint, scrolled tree, totals, title
 * and back button.
 */
#include "scenes/garage/upgrade_tree.h"

#include "engine/core/data.h"
#include "engine/ui/pop_in.h"
#include "garage/tree/upgrade_tree_container.h"
#include "garage/tree/views/node_fabric_manager.h"
#include "garage/tree/views/tree_links.h"
#include "garage/tree/views/upgrade_tree_ui_panel.h"
#include "scenes/garage/page_pieces.h"
#include "scenes/garage/stat_looks.h"
#include "scenes/garage/tree_nodes.h"
#include "shell/localization/tr.h"

#include <algorithm>

namespace game {
namespace {

using namespace engine::kit;
using namespace garage_page;
using engine::Data;

constexpr float totalsHeight = 156;

/// The stats that the tree can raise.
std::vector<StatTextVisualInfo> StatLooks() {
    using enum StatType;
    // Read in three places: as the tiles of the totals from left to right, as the check on the
    // table's stats, and as the looks given to the container. A stat added here gets all three.
    return {LookOf(Health),       LookOf(Damage),     LookOf(ReloadSpeed),
            LookOf(FireDistance), LookOf(CritChance), LookOf(CritDMG)};
}

// Turns an entry into a definition and checks it against its index, so that a table that passes is
// a connected graph without cycles.
NodeDef ReadNode(const Data& entry, int index) {
    const NodeDef def{.stat = entry["stat"].Enum<StatType>(),
                      .bonus = entry["bonus"].Float(),
                      .price = entry["price"].AtLeast(0).Int(),
                      .paidByAd = entry["paidByAd"].Bool(),
                      .prerequisites = entry["after"].List(&Data::Int)};
    // An entry can't be moved or inserted without renumbering those after it.
    entry["node"].Require(entry["node"].Int() == index, "must be its place in the list, as in a save");
    entry["stat"].Require(std::ranges::count(StatLooks(), def.stat, &StatTextVisualInfo::stat) == 1,
                          "is not one that the tree can raise");
    // Compares two truths, so it works both ways: entry 0 may have no prerequisite, and a later
    // one needs at least one.
    entry["after"].Require(def.prerequisites.empty() == (index == 0), "must be empty for the root alone");
    // Looking back only rules out cycles and self-reference. Entry 3 may name 0, 1 or 2, but not 3
    // or 4.
    for (int prerequisite : def.prerequisites)
        entry["after"].Require(prerequisite >= 0 && prerequisite < index, "must name earlier nodes");
    return def;
}

std::vector<NodeDef> ReadNodeTable(const Data& list) {
    std::vector<NodeDef> table;
    // The table's size before the push is the index of the entry being read, so the first one gets
    // 0.
    for (const Data& entry : list.Items())
        table.push_back(ReadNode(entry, static_cast<int>(table.size())));
    // Comes after the loop because an empty list never reaches ReadNode, where the root is
    // checked.
    list.Require(!table.empty(), "lacks a root");
    return table;
}

/// Lets its node follow the scrolled content at a slower pace, so that it seems further away.
class Parallax : public engine::Widget {
public:
    explicit Parallax(const engine::RectTransform& content) : content(content) {}

    void Adjust(engine::Appearance& appearance) const override {
        // When the content has moved by -1000, the node is drawn 350 to the left. Just the
        // appearance is shifted, so the node's own placement stays as built.
        constexpr float pace = 0.35f;
        appearance.transform.origin.x += content.AnchoredPosition().x * pace;
    }

private:
    // A reference, read anew on each call, so the content must live as long as this widget.
    const engine::RectTransform& content;
};

// The sheet starts 1536 left of the screen, so that pulling the tree to the right uncovers no
// edge, and ends 10752 to the right of the screen's left side. Scrolling draws that end nearer at
// the parallax's pace, so a much longer tree needs a wider sheet.
Node& BuildBlueprint(Node& screen) {
    constexpr Vec2 size{12288, 4608};
    const Picture tile = "garage/blueprint";
    engine::Image& sheet = Icon(screen, {.at = At(Anchor::Left, {-1536, 0}, size), .picture = tile});
    // Counts in tiles, which repeats the picture at its own size instead of stretching it over the
    // sheet.
    sheet.uvRect = Rect{{0, 0}, size / tile.Size()};
    return sheet.GetNode();
}

void BuildTotal(Node& row, const StatTextVisualInfo& look, IUpgradeTreeStatManager& stats) {
    Node& tile = Card(row, {.name = "total", .at = Sized({296, 112}), .color = theme::panel}).GetNode();
    Icon(tile, {.at = At(Anchor::Left, {18, 3}, {72, 72}), .picture = look.icon});
    Label(tile, {.at = Along(Edge::Top, 34, {102, 14, 16, 0}),
                 .caption = Tr(look.text),
                 .size = 26,
                 .color = theme::muted,
                 .align = Anchor::Left,
                 .outlined = false});
    engine::Text& sum = Label(tile, {.at = Along(Edge::Bottom, 52, {102, 0, 16, 14}),
                                     .caption = "+0%",
                                     .size = 44,
                                     .color = theme::disabled,
                                     .align = Anchor::Left});
    // Copies the stat instead of holding on to `look`, which refers to an element of a temporary
    // list that is gone once BuildTotals returns.
    stats.onStatChanged.Subscribe(sum, [&sum, shown = look.stat](StatType stat, float fraction) {
        if (stat != shown)
            return;
        // The event carries a fraction, so 0.25 reads "+25%". The first change also turns the
        // figure from grey to green, and nothing here turns it back.
        sum.SetText(fmt::format("+{:.0f}%", fraction * 100));
        sum.color = theme::green;
    });
}

void BuildTotals(Node& screen, IUpgradeTreeStatManager& stats) {
    Tray(screen, totalsHeight);
    Node& row = Row(screen, {.name = "totals", .at = Along(Edge::Bottom, totalsHeight - 4)});
    for (const StatTextVisualInfo& look : StatLooks())
        BuildTotal(row, look, stats);
}

UpgradeTreeButton& BuildLobbyButton(Node& slot) {
    const ButtonParts button = Button(slot, {.name = "upgrades",
                                             .caption = Tr("UPGRADES"),
                                             .color = theme::green,
                                             .icon = "icons/arrow_up",
                                             .iconSide = IconSide::Above,
                                             .textSize = 36,
                                             .iconSize = 104});
    return button.node.Add<UpgradeTreeButton>(button.button, Badge(button.node).Add<engine::CanvasGroup>());
}

} // namespace

// The stat manager comes before the totals that subscribe to it, and the blueprint before the
// scroll view that lies over it.
UpgradeTreeContainer& BuildUpgradeTree(Node& buttonSlot, Node& parent) {
    engine::CanvasGroup& group = Layer(parent, "upgrade_tree");
    Node& screen = group.GetNode();
    // The lobby stays where it is, behind this screen.
    screen.Add<engine::Widget>().blocksInput = true;
    auto& statManager = screen.Add<UpgradeTreeStatManager>();

    Node& blueprint = BuildBlueprint(screen);
    const ScrollParts tree = Scroll(screen, {.at = Fill({0, 0, 0, totalsHeight}),
                                             .axis = Axis::Horizontal,
                                             .spacing = 0,
                                             .padding = {0, headerHeight - 20, 0, 0}});
    tree.node.Add<engine::PopIn>(group);
    // Has to wait for the scroll view, whose content it follows, though the blueprint itself was
    // built earlier.
    blueprint.Add<Parallax>(tree.view.Content());
    // The builders of columns and nodes are passed as functions, not called here. Columns go into
    // the scrolled content, and so does the TreeLinks widget, which therefore scrolls with them.
    auto& fabricManager = screen.Add<VisualUpgradeNodeFabricManager>(VisualUpgradeNodeFabricManager::Settings{
        .lineParent = tree.content,
        .linePrefab = BuildTreeColumn,
        .goldFabric = BuildGoldNode,
        .rewardFabric = BuildAdNode,
        .links = tree.content.Add<TreeLinks>(),
    });
    BuildTotals(screen, statManager);
    Title(screen, Tr("UPGRADES"));

    return screen.Add<UpgradeTreeContainer>(UpgradeTreeContainer::Settings{
        .nodeTable = ReadNodeTable(Data::Load("data/upgrade_tree.json")["nodes"]),
        .StatTextVisualInfos = StatLooks(),
        .statManager = statManager,
        .visualUpgradeNodeFabricManager = fabricManager,
        .panel = screen.Add<UpgradeTreeUiPanel>(group, BackButton(screen), tree.view),
        .openPanelbutton = BuildLobbyButton(buttonSlot)});
}

} // namespace game

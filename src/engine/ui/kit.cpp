/*
 * Builds common pieces of interface as nodes with their widgets already attached. Most builders go
 * through `Group`, which adds a child with a `RectTransform`, and then put one widget or layout on
 * it. The box-like ones share `Surface` and differ in their default colour and style; the larger
 * ones, such as `Badge` and `Counter`, are put together from the smaller. The references returned
 * point into the node tree, so they last only as long as their nodes.
 */
#include "engine/ui/kit.h"

namespace engine::kit {
namespace {

constexpr BoxStyle panelStyle{
    .radius = 40, .border = theme::outline, .lip = 12, .relief = 0.3f, .shadow = 12};
constexpr BoxStyle cardStyle{.radius = 26, .border = 5, .lip = 8, .relief = 0.3f, .shadow = 6};
constexpr BoxStyle wellStyle{.radius = 20, .relief = -0.4f};
constexpr BoxStyle glassStyle{.radius = infinity, .border = 3, .borderColor = theme::white.WithAlpha(0.16f)};
constexpr BoxStyle tagStyle{.radius = infinity, .border = 4, .lip = 5, .relief = 0.4f};

// The style is taken by value, so a radius from `def` changes this box and not the shared
// constant.
Box& Surface(Node& parent, const SurfaceDef& def, Color color, BoxStyle style) {
    style.radius = def.radius.value_or(style.radius);
    return Group(parent, def.name, def.at).Add<Box>(def.color.value_or(color), style);
}

Node& Stack(Node& parent, Axis direction, const RowDef& def) {
    Node& node = Group(parent, def.name, def.at);
    node.Add<StackLayout>(direction, StackDef{def.spacing, def.padding, def.align});
    return node;
}

} // namespace

// Gets a canvas but no `RectTransform` of its own here, unlike what `Group` makes.
Node& Screen(Node& parent, std::string name, int sortOrder) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<Canvas>(sortOrder);
    return node;
}

Node& Group(Node& parent, std::string name, const Placement& at) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<RectTransform>(at);
    return node;
}

CanvasGroup& Layer(Node& parent, std::string name, const Placement& at) {
    return Group(parent, std::move(name), at).Add<CanvasGroup>();
}

Node& Row(Node& parent, const RowDef& def) {
    return Stack(parent, Axis::Horizontal, def);
}

Node& Column(Node& parent, const RowDef& def) {
    return Stack(parent, Axis::Vertical, def);
}

Node& Grid(Node& parent, const GridDef& def) {
    Node& node = Group(parent, def.name, def.at);
    node.Add<GridLayout>(GridLayoutDef{def.cellSize, def.spacing, def.columns, def.padding, def.align});
    return node;
}

ScrollParts Scroll(Node& parent, const ScrollDef& def) {
    Node& node = Group(parent, def.name, def.at);
    // The content is pinned to the edge where reading starts, left or top, so it grows away from
    // that edge as the fitter lengthens it along the scroll axis.
    const Placement start = Along(def.axis == Axis::Horizontal ? Edge::Left : Edge::Top, 0);
    Node& content = Stack(node, def.axis, {"content", start, def.spacing, def.padding});
    content.Add<ContentSizeFitter>(def.axis);
    // The scroll view sits on the outer node and needs the content's rectangle, so the content has
    // to be built first.
    return {node, node.Add<ScrollView>(RectOf(content), def.axis), content};
}

Box& Panel(Node& parent, const SurfaceDef& def) {
    Box& panel = Surface(parent, def, theme::panel, panelStyle);
    // Presses on the panel's empty parts stop here instead of reaching what lies behind. `Card`,
    // `Well` and `Pill` do not set this.
    panel.blocksInput = true;
    return panel;
}

Box& Card(Node& parent, const SurfaceDef& def) {
    return Surface(parent, def, theme::card, cardStyle);
}

Box& Well(Node& parent, const SurfaceDef& def) {
    return Surface(parent, def, theme::deepPanel, wellStyle);
}

Box& Pill(Node& parent, const SurfaceDef& def) {
    // Only a given colour with an alpha of exactly 1 gets the solid tag style. Without a colour,
    // or with one at 0.9, the pill is glass.
    return Surface(parent, def, theme::glass, def.color && def.color->a == 1 ? tagStyle : glassStyle);
}

Box& Frame(Node& parent, const SurfaceDef& def) {
    // Here `def.color` paints the border, unlike in the other surfaces; the inside stays clear.
    const BoxStyle style{
        .radius = def.radius.value_or(34), .border = 7, .borderColor = def.color.value_or(theme::gold)};
    return Group(parent, def.name, def.at).Add<Box>(colors::clear, style);
}

Box& Dim(Node& parent, Color color) {
    Box& dim = Group(parent, "dim").Add<Box>(color);
    dim.blocksInput = true;
    return dim;
}

Text& Label(Node& parent, const LabelDef& def) {
    const LabelStyle style{.size = def.size,
                           .align = def.align,
                           .wrap = def.wrap,
                           .outlined = def.outlined,
                           .allCapitals = def.allCapitals};
    Text& text = Group(parent, def.name, def.at).Add<Text>(def.caption.text, style, def.color);
    // Bound after the widget exists with its first text, so the binding can replace that text at
    // once.
    if (def.caption.bind)
        def.caption.bind(text);
    return text;
}

Image& Icon(Node& parent, const IconDef& def) {
    return Group(parent, def.name, def.at).Add<Image>(def.picture, def.color);
}

// Within this namespace `Bar` names this function, so the widget needs its full name.
engine::Bar& Bar(Node& parent, const BarDef& def) {
    auto& bar = Group(parent, def.name, def.at).Add<engine::Bar>(def.color, theme::deepPanel);
    bar.fillAmount = def.fillAmount;
    return bar;
}

Node& Badge(Node& parent, const BadgeDef& def) {
    Node& node = Surface(parent, {def.name, def.at}, def.color, tagStyle).GetNode();
    // Keeps a row or column that holds the badge from giving it a slot; its own placement decides
    // where it sits.
    node.Add<LayoutElement>(LayoutElementDef{.ignoreLayout = true});
    if (def.pulses)
        node.Add<Pulse>(0.09f);
    // An icon wins over a caption, which is then not shown. The icon covers 0.64 of the badge each
    // way, centred slightly above the middle.
    if (def.icon)
        Icon(node, {.at = Between({0.18f, 0.22f}, {0.82f, 0.86f}), .picture = def.icon});
    else
        Label(node, {.at = Fill({8, 2, 8, 6}), .caption = def.caption, .size = 36, .outlined = false});
    return node;
}

CounterParts Counter(Node& parent, const CounterDef& def) {
    Node& node = Pill(parent, {def.name, def.at}).GetNode();
    // Read once, so the pill must already have its height; the icon and text sizes do not follow a
    // later change. A height of 50 gives an icon of 62, an overhang of 10 and text of size 30.
    const float height = RectOf(node).Size().y;
    const float iconSize = 1.24f * height;
    const float overhang = 0.2f * height;
    // With those numbers the icon spans -10 to 52 and the label begins at 56, 4 past its edge.
    const Insets besideIcon(iconSize - overhang + 4, 0, 0.35f * height, 0);
    // Braces evaluate in order, so the label is added before the icon and the icon becomes the
    // later child.
    return {
        node,
        Label(node,
              {.at = Fill(besideIcon), .caption = def.caption, .size = 0.6f * height, .color = def.color}),
        Icon(node, {.at = At(Anchor::Left, {-overhang, 0}, {iconSize, iconSize}).WithPivot(),
                    .picture = def.icon})};
}

} // namespace engine::kit

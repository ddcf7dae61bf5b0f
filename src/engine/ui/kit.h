#pragma once

// The themed pieces from which screens are written. Each makes one child of `parent`; `at` says where, and
// without it the piece fills the parent. Fields must be named in the order in which they are declared.
//
//     using namespace engine::kit; // also brings At, Sized, Fill, Along, Between, Anchor, Edge and theme
//
//     Node& screen = Screen(root, "lobby", 10);
//     auto battle = kit::Button(screen, {.name = "battle",
//                                        .at = At(Anchor::BottomRight, {-32, 32}, {480, 180}),
//                                        .caption = Tr("BATTLE"),
//                                        .color = theme::gold});
//     battle.button.onClick.Subscribe(menu, &Menu::Start);
//     Counter(screen, {.at = At(Anchor::TopRight, {-32, -36}, {280, 72}), .icon = "icons/coin"});
//
//     auto quit = Dialog(screen, {.name = "quit", .size = {900, 520}, .title = Tr("GIVE UP?")});
//     Label(quit.body, {.at = Along(Edge::Top, 160), .caption = warning, .wrap = true});
//     Node& answers = Row(quit.body, {.at = Along(Edge::Bottom, 120), .spacing = 32});
//     kit::Button(answers, {.name = "no", .caption = Tr("NO")});
//     kit::Button(answers, {.name = "yes", .caption = Tr("YES"), .color = theme::red});
//
//     auto list = Scroll(screen, {.at = Along(Edge::Bottom, 300), .axis = Axis::Horizontal, .padding = 32});
//     Box& cell = Card(list.content, {.at = Sized({240, 240})});
//     Icon(cell.GetNode(), {.at = Fill(24), .picture = "icons/cup"});
//     cell.GetNode().Add<engine::Button>();

#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/caption.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace engine::kit {

namespace theme = engine::theme;
using engine::Along, engine::At, engine::Between, engine::Fill, engine::Sized;
using engine::Anchor, engine::Axis, engine::Edge, engine::Insets, engine::Placement, engine::RectOf;

// Containers

/// A canvas of its own.
Node& Screen(Node& parent, std::string name, int sortOrder);
/// An empty rectangle. In a row or column, one without a size takes up the room that is left.
Node& Group(Node& parent, std::string name, const Placement& at = {});
/// A group that can be faded and switched as one.
CanvasGroup& Layer(Node& parent, std::string name, const Placement& at = {});

struct RowDef {
    std::string name = "stack";
    Placement at;
    float spacing = theme::gap;
    Insets padding;
    Anchor align = Anchor::Center;
};

/// See `StackLayout` for how the children are sized.
Node& Row(Node& parent, const RowDef& def = {});
Node& Column(Node& parent, const RowDef& def = {});

struct GridDef {
    std::string name = "grid";
    Placement at;
    Vec2 cellSize{200, 200};
    Vec2 spacing{theme::gap, theme::gap};
    /// With 0, as many as fit.
    int columns = 0;
    Insets padding;
    Anchor align = Anchor::Top;
};

Node& Grid(Node& parent, const GridDef& def);

struct ScrollDef {
    std::string name = "scroll";
    Placement at;
    Axis axis = Axis::Vertical;
    float spacing = theme::gap;
    Insets padding;
};

struct ScrollParts {
    Node& node;
    ScrollView& view;
    /// A row or column that grows with its children.
    Node& content;
};

ScrollParts Scroll(Node& parent, const ScrollDef& def);

// Surfaces. Put their content under `GetNode()`.

struct SurfaceDef {
    std::string name = "surface";
    Placement at;
    /// Each kind of surface has a colour and a radius of its own.
    std::optional<Color> color;
    std::optional<float> radius;
};

/// A thick outlined slab that stops presses.
Box& Panel(Node& parent, const SurfaceDef& def = {});
/// A lighter outlined tile, for the cells of a list.
Box& Card(Node& parent, const SurfaceDef& def = {});
/// A darker hollow in a panel, for a line of figures or a list.
Box& Well(Node& parent, const SurfaceDef& def = {});
/// Dark glass with round ends; with an opaque colour, an outlined tag.
Box& Pill(Node& parent, const SurfaceDef& def = {});
/// A gold outline alone, to mark what is selected; try `Fill(-8)`.
Box& Frame(Node& parent, const SurfaceDef& def = {});
/// Darkens what is behind it and stops presses.
Box& Dim(Node& parent, Color color = theme::dim);

// Content

struct LabelDef {
    std::string name = "label";
    Placement at;
    Caption caption;
    float size = theme::bodyText;
    Color color = theme::white;
    Anchor align = Anchor::Center;
    bool wrap = false;
    bool outlined = true;
    bool allCapitals = false;
};

Text& Label(Node& parent, const LabelDef& def);

struct IconDef {
    std::string name = "icon";
    Placement at;
    Picture picture;
    Color color = theme::white;
};

Image& Icon(Node& parent, const IconDef& def);

struct BarDef {
    std::string name = "bar";
    Placement at;
    Color color = theme::gold;
    float fillAmount = 1;
};

/// An `Image`, so set its `fillAmount` and `color`.
engine::Bar& Bar(Node& parent, const BarDef& def);

struct BadgeDef {
    std::string name = "badge";
    Placement at = At(Anchor::TopRight, {16, 16}, {56, 56});
    Caption caption = "!";
    Color color = theme::red;
    /// Shown instead of the caption.
    Picture icon;
    bool pulses = true;
};

/// A disc on the parent's corner that says there is something new.
Node& Badge(Node& parent, const BadgeDef& def = {});

struct CounterDef {
    std::string name = "counter";
    Placement at;
    Picture icon;
    Caption caption = "0";
    Color color = theme::white;
};

struct CounterParts {
    Node& node;
    Text& label;
    Image& icon;
};

/// A figure in a pill, with an icon over its left end. Give it a height.
CounterParts Counter(Node& parent, const CounterDef& def);

struct RibbonDef {
    std::string name = "ribbon";
    Placement at;
    Caption caption;
    Color color = theme::blue;
    float size = theme::titleText;
};

struct RibbonParts {
    Node& node;
    Text& label;
    Graphic& cloth;
};

/// A title on a banner with folded tails, which reach out beyond its rectangle. About 110 high looks right.
RibbonParts Ribbon(Node& parent, const RibbonDef& def);

// Controls

enum class IconSide { Left, Right, Above };

struct ButtonDef {
    std::string name = "button";
    Placement at;
    Caption caption;
    Color color = theme::blue;
    /// Without a caption it stands alone in the middle.
    Picture icon;
    IconSide iconSide = IconSide::Left;
    /// With 0, they follow from the button's height.
    float textSize = 0;
    float iconSize = 0;
    /// A glint crosses it now and then; for the one main action of a screen.
    bool shines = false;
};

struct ButtonParts {
    Node& node;
    engine::Button& button;
    /// Both are always there. The icon's node is inactive without a picture, and the label's when there is
    /// an icon and no caption.
    Text& label;
    Image& icon;
    /// The top surface, which sinks: the parent for freely placed extras.
    Node& face;
    /// The row or column of icon and label: the parent for extras in line with them, such as a price.
    Node& content;
    /// Set its `color` to recolour the button.
    Box& plate;
};

/// Never lower than `theme::minButtonHeight`.
ButtonParts Button(Node& parent, const ButtonDef& def);

struct TextFieldDef {
    std::string name = "text_field";
    Placement at;
    int characterLimit = 0;
    float size = theme::bodyText;
    /// At the right end, such as a pencil.
    Picture icon;
};

InputField& TextField(Node& parent, const TextFieldDef& def);

struct SliderDef {
    std::string name = "slider";
    Placement at;
    engine::Slider::Range range;
    Color color = theme::gold;
};

engine::Slider& Slider(Node& parent, const SliderDef& def);

struct StickDef {
    std::string name = "stick";
    /// The area that takes presses.
    Placement at;
    /// Where in that area the ring's centre rests.
    Anchor anchor = Anchor::Center;
    Vec2 offset{0, 0};
    Vec2 size{280, 280};
    /// Shown at its own size, behind the handle.
    Picture ring;
    /// On the handle.
    Picture icon;
    /// The handle is white, so a white icon needs a tint, such as `theme::card`.
    Color iconColor = theme::white;
};

struct StickParts {
    Node& node;
    JoystickWidgets widgets;
};

/// The looks alone: follow with `stick.node.Add<SomeJoystick>(stick.widgets, settings)`.
StickParts Stick(Node& parent, const StickDef& def);

// Dialogs

struct DialogDef {
    std::string name = "dialog";
    Vec2 size{960, 640};
    Caption title;
    Color color = theme::blue;
    /// Adds a red button named "close" on the corner.
    bool closable = false;
};

struct DialogParts {
    /// Covers the parent and carries `group`.
    Node& node;
    CanvasGroup& group;
    /// The slab with its ribbon. It pops in by itself whenever the dialog comes into view.
    Node& panel;
    /// The room under the title, inside the margins.
    Node& body;
    Text& title;
    /// Null unless it is closable.
    engine::Button* close;
};

/// A panel with a title ribbon over a dim that stops presses. It starts out shown.
DialogParts Dialog(Node& parent, const DialogDef& def);

} // namespace engine::kit

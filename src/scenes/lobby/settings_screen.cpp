/*
 * Builds the settings dialog with its switches, control modes, links and actions, and the language
 * and give-up dialogs that open over it. Small builders make the repeated parts and return the
 * components or buttons that the caller has to wire up. `BuildSettingsScreen` gathers these into
 * the widgets of `SetupPanel`, which sits on the panel's node, and then gives that panel and both
 * gear buttons to `SetupCanvas` on the canvas above it. The language dialog is the exception: it
 * is wired completely where it is built.
 */
#include "scenes/lobby/settings_screen.h"

#include "app/settings/setup_panel.h"
#include "contracts/layers.h"
#include "engine/ui/kit.h"
#include "scenes/flourishes.h"
#include "scenes/motion.h"
#include "scenes/services/application_services.h"
#include "services/consent/localization_settings.h"
#include "shell/localization/language_selector.h"
#include "shell/localization/localization_manager.h"
#include "shell/localization/tr.h"
#include "shell/ui/small_behaviours.h"

namespace game {
namespace {

using namespace engine::kit;

// Also enters the height of the options area, so a change here moves the whole column.
constexpr float lineHeight = 108;

// One state of a switch; `knob` is the end of the track at which the knob rests.
struct SwitchLook {
    Picture icon;
    Color track;
    Anchor knob;
};

/// Opaque, so that the look for "on" hides the one for "off" beneath it.
Node& BuildSwitchLook(Node& line, const SwitchLook& look) {
    Node& node = Group(line, "look");
    Node& tile = Group(node, "tile", At(Anchor::Left, {20, 0}, {84, 84}));
    // This plain tile behind the icon is what makes the look opaque: without it the "off" icon
    // would show through the gaps of the "on" icon.
    Icon(tile, {.color = theme::deepPanel});
    Icon(tile, {.at = Fill(4), .picture = look.icon});
    Node& track = Pill(node, {.at = At(Anchor::Right, {-24, 0}, {136, 68}), .color = look.track}).GetNode();
    Pill(track, {.name = "knob", .at = At(look.knob, {0, 0}, {68, 68}), .color = theme::cream});
    return node;
}

// The "off" look stays in place and the "on" look lies over it, so `ToggleButton` needs just the
// one node to switch. `name` also selects the pictures: "sound" uses icons/sound_off and
// icons/sound_on, and both must exist.
ToggleButton& BuildSwitch(Node& column, const std::string& name, const Caption& caption) {
    Node& line = Group(column, name, Sized({0, lineHeight}));
    line.Add<engine::Box>(theme::deepPanel, engine::BoxStyle{.radius = 24});
    // The insets keep the caption clear of the look: the tile ends at 20 + 84 = 104 from the left,
    // and the track begins 24 + 136 = 160 from the right.
    Label(line, {.at = Fill({124, 8, 176, 8}), .caption = caption, .align = Anchor::Left});
    BuildSwitchLook(line, {"icons/" + name + "_off", theme::disabled, Anchor::Left});
    Node& on = BuildSwitchLook(line, {"icons/" + name + "_on", theme::green, Anchor::Right});
    return line.Add<ToggleButton>(line.Add<engine::Button>(), on);
}

// The parts of a selectable card; the component that later goes on `card` takes the button and the
// mark.
struct Choice {
    Node& card;
    engine::Button& button;
    Node& mark;
};

/// One of several cards, of which the chosen one is marked.
Choice BuildChoice(Node& parent, const std::string& name) {
    Node& card = Card(parent, {.name = name}).GetNode();
    auto& button = card.Add<engine::Button>();
    // A card whose button is disabled keeps its full colour, so that the frame and the check mark
    // alone tell the chosen card from the rest.
    button.fadesWhenDisabled = false;
    // The negative inset lets the frame reach 6 units beyond the card on each side.
    Node& mark = Frame(card, {.name = "chosen", .at = Fill(-6)}).GetNode();
    BuildCheckMark(mark, At(Anchor::TopRight, {12, 12}, {48, 48}));
    return {card, button, mark};
}

// `name` serves both as the node's name and as the name of the picture in icons/.
ControlButton& BuildControlButton(Node& row, JoysticMode mode, const std::string& name,
                                  const Caption& caption) {
    const Choice choice = BuildChoice(row, name);
    // The bottom inset of 92 leaves room for the caption, which takes 70 + 18 = 88 units from the
    // lower edge.
    Icon(choice.card, {.at = Fill({20, 22, 20, 92}), .picture = "icons/" + name});
    Label(choice.card, {.at = Along(Edge::Bottom, 70, {16, 0, 16, 18}),
                        .caption = caption,
                        .size = theme::smallText,
                        .wrap = true});
    return choice.card.Add<ControlButton>(mode, choice.button, choice.mark);
}

std::vector<ControlButton*> BuildControls(Node& area) {
    Node& well = Group(area, "controls");
    well.Add<engine::Box>(theme::deepPanel, engine::BoxStyle{.radius = 24});
    Label(well, {.at = Along(Edge::Top, 76, {20, 0}), .caption = Tr("CONTROLS")});
    Node& row = Row(well, {.at = Fill({24, 80, 24, 24}), .spacing = 24});
    // The elements of a braced list are evaluated in order, so the joystick card is built first
    // and comes first in the row. The pointers refer to components owned by their nodes.
    return {&BuildControlButton(row, JoysticMode::Joystick, "control_joystick", Tr("JOYSTICK")),
            &BuildControlButton(row, JoysticMode::OneAxis, "control_one_axis", Tr("LEFT AND RIGHT"))};
}

// Makes one card for each value of `Language`, so a new language appears by itself; with four
// columns, a fifth card starts a second row. `opener` shows the dialog, and its own close button
// hides it.
void BuildLanguageDialog(Node& parent, engine::Button& opener) {
    const DialogParts dialog =
        Dialog(parent, {.name = "languages", .size = {1560, 860}, .title = Tr("LANGUAGE"), .closable = true});
    Node& grid = Grid(dialog.body,
                      {.cellSize = {348, 100}, .spacing = {22, 20}, .columns = 4, .align = Anchor::Center});
    std::vector<LanguageButton*> buttons;
    for (const Language language : engine::EnumValues<Language>()) {
        const Choice choice = BuildChoice(grid, fmt::format("language_{}", NameOf(language)));
        Label(choice.card, {.at = Fill({20, 6, 20, 14}), .caption = NativeName(language)});
        buttons.push_back(&choice.card.Add<LanguageButton>(language, choice.button, choice.mark));
    }
    LocalizationManager& manager = LocalizationManager::Instance();
    // The selector is initialised after the loop, when the list of buttons is complete, and starts
    // from the language now in use.
    grid.Add<LanguageUISelector>(buttons).Init(manager, manager.CurrentLanguage());

    Node& node = dialog.node;
    // `node` names the dialog's node in the tree and not the local `dialog`, so the reference held
    // by the handlers stays valid after this function returns.
    opener.onClick.Subscribe(node, [&node] { node.SetActive(true); });
    dialog.close->onClick.Subscribe(node, [&node] { node.SetActive(false); });
    // Hidden last, once the contents and handlers are in place, so the dialog starts out closed.
    node.SetActive(false);
}

// The two answers and the dialog's canvas group go to `GiveUpSetupPanel`; nothing is subscribed
// here.
GiveUpSetupPanel& BuildGiveUpDialog(Node& parent) {
    const DialogParts dialog = Dialog(
        parent, {.name = "give_up_dialog", .size = {920, 600}, .title = Tr("GIVE UP?"), .color = theme::red});
    Icon(dialog.body, {.at = At(Anchor::Top, {0, 0}, {190, 190}), .picture = "icons/flag_white"})
        .GetNode()
        .Add<Bob>(Bob::Swing{.degrees = 3, .period = 1.8f});
    // Stands 136 units above the lower edge: the 120 of the row of answers and a gap of 16.
    Label(dialog.body, {.at = Along(Edge::Bottom, 110, {0, 0, 0, 136}),
                        .caption = Tr("The match will count as a defeat."),
                        .color = theme::cream,
                        .wrap = true});
    Node& answers = Row(dialog.body, {.at = Along(Edge::Bottom, 120), .spacing = 32});
    engine::Button& no = Button(answers, {.name = "give_up_no", .caption = Tr("NO")}).button;
    engine::Button& yes =
        Button(answers, {.name = "give_up_yes", .caption = Tr("YES"), .color = theme::red}).button;
    return dialog.node.Add<GiveUpSetupPanel>(yes, no, dialog.group);
}

// `caption` may be left out for a link that shows its icon alone. The label is returned too,
// because the settings panel takes the labels of the two consent links.
ButtonParts LinkButton(Node& row, const std::string& name, const Picture& icon, const Caption& caption = {}) {
    const ButtonParts link = Button(row, {.name = name,
                                          .caption = caption,
                                          .color = theme::card,
                                          .icon = icon,
                                          .textSize = 32,
                                          .iconSize = 54});
    // The consent texts come in lower case.
    engine::LabelStyle style = link.label.Style();
    style.allCapitals = true;
    link.label.SetStyle(style);
    return link;
}

} // namespace

engine::Button& BuildSettingsGear(Node& parent) {
    return Button(parent, {.name = "settings",
                           .at = At(Anchor::TopLeft, {theme::margin, -26}, {104, 108}),
                           .icon = "icons/gear"})
        .button;
}

SetupCanvas& BuildSettingsScreen(Node& root, engine::Button& lobbyGear, engine::Button& matchGear) {
    Node& canvas = Screen(root, "settings_canvas", canvases::settings);
    // A node between the canvas and the dialogs: `SetupPanel` goes here and `SetupCanvas` on the
    // canvas, so the panel can be inactive while the component that listens to the gears is not.
    Node& node = Group(canvas, "settings_panel");
    const DialogParts dialog = Dialog(node, {.size = {1320, 850}, .title = Tr("SETTINGS"), .closable = true});

    // Room for three lines and the two gaps between them: 3 x 108 + 2 x 20 = 364.
    Node& options = Group(dialog.body, "options", Along(Edge::Top, 3 * lineHeight + 2 * 20));
    Node& left = Column(options, {.at = Between({0, 0}, {0.5f, 1}, {0, 0, 12, 0}), .spacing = 20});
    SoundButton& sound = BuildSwitch(left, "sound", Tr("SOUND"));
    VibroButton& vibration = BuildSwitch(left, "vibration", Tr("VIBRATION"));
    const ButtonParts language = Button(
        left,
        {.name = "language", .caption = Tr("LANGUAGE"), .icon = "icons/globe", .textSize = theme::bodyText});
    // The two halves meet in the middle, and an inset of 12 on each side makes a gap of 24.
    Node& right = Group(options, "right", Between({0.5f, 0}, {1, 1}, {12, 0, 0, 0}));

    // The links stand above the actions, whose top is at 40 + 128 = 168, with a gap of 40 between
    // the rows.
    Node& links = Row(dialog.body, {.at = Along(Edge::Bottom, 100, {0, 0, 0, 208}), .spacing = 24});
    const ButtonParts rate = LinkButton(links, "rate_us", "icons/star", Tr("RATE US"));
    const ButtonParts gdpr = LinkButton(links, "privacy", "icons/document", "GDPR");
    const ButtonParts cmp = LinkButton(links, "consent", "icons/shield", "CMP");

    Node& actions = Row(dialog.body, {.at = Along(Edge::Bottom, 128, {0, 0, 0, 40}), .spacing = 32});
    const ButtonParts giveUp = Button(actions, {.name = "give_up",
                                                .at = Sized({460, 0}),
                                                .caption = Tr("GIVE UP"),
                                                .color = theme::red,
                                                .icon = "icons/flag_white",
                                                .textSize = 48});
    const ButtonParts done = Button(
        actions,
        {.name = "done", .at = Sized({460, 0}), .caption = Tr("DONE"), .color = theme::gold, .textSize = 48});

    engine::Text& version = Label(dialog.body, {.name = "version",
                                                .at = Along(Edge::Bottom, 36, {0, 0, 0, -16}),
                                                .size = 26,
                                                .color = theme::muted});
    // The label is built without a caption; this component receives it to fill in.
    version.GetNode().Add<VersionText>(version);
    // Built after the main dialog and under the same node, so that it lies over the settings. The
    // give-up dialog, built among the widgets below, follows for the same reason.
    BuildLanguageDialog(node, language.button);

    const SetupPanel::Widgets widgets{
        .soundButton = sound,
        .vibroButton = vibration,
        .controlButtons = BuildControls(right),
        .openGDPR = gdpr.button,
        .openGDPRText = gdpr.label,
        .openCMP = cmp.button,
        .openCMPText = cmp.label,
        .giveUpButton = giveUp.button,
        .giveUpPanel = BuildGiveUpDialog(node),
        .closeButton1 = *dialog.close,
        .closeButton2 = done.button,
    };
    auto& panel = node.Add<SetupPanel>(widgets, LoadLocalizationSettings());
    // Comes last because it needs the finished panel. The gears of the lobby and of the match are
    // passed separately, although they lead to the same panel.
    return canvas.Add<SetupCanvas>(SetupCanvas::Widgets{
        .openPanelButton = matchGear,
        .openPanelButtonMenu = lobbyGear,
        .setupPanel = panel,
        .openRateUsButton = rate.button,
    });
}

} // namespace game

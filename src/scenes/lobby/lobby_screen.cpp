/*
 * Builds the lobby: the camera and background in the world, and on the main menu's canvas the
 * vehicle, the podium, the slots with their buttons, the garage screen and the overlays. Nodes
 * made later lie in front, so the order of the calls is also the order of the layers. The parts
 * are gathered by reference and handed to UiMainMenu, which is added once they exist, and the
 * league parts go the same way to MenuLeagueUI. What other builders need comes back in a
 * LobbyScreen.
 */
#include "scenes/lobby/lobby_screen.h"

#include "app/screens/ui_main_menu.h"
#include "app/screens/ui_name_panel.h"
#include "contracts/layers.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "garage/leagues/league_slider.h"
#include "garage/leagues/menu_league_ui.h"
#include "garage/leagues/ui_podium_league.h"
#include "garage/shop/views/preview_skin_container.h"
#include "scenes/flourishes.h"
#include "scenes/garage/car_preview.h"
#include "scenes/garage/ladder_file.h"
#include "scenes/lobby/league_dialogs.h"
#include "scenes/lobby/league_widgets.h"
#include "scenes/lobby/lobby_settings.h"
#include "scenes/lobby/rank_ceremony.h"
#include "scenes/lobby/settings_screen.h"
#include "scenes/motion.h"
#include "scenes/world/league_backgrounds.h"
#include "shell/localization/tr.h"
#include "shell/ui/small_behaviours.h"

namespace game {
namespace {

using namespace engine::kit;
using engine::CanvasGroup;

// An orthographic size is half the height of the view, hence the 2. A reference height of 1000 and
// a camera size of 5 would give 100 canvas units to one world unit.
constexpr float canvasUnitsPerWorldUnit = engine::Canvas::referenceSize.y / (2 * lobbyCameraSize);
/// Where the vehicle stands, from the middle of the canvas.
constexpr Vec2 stand = lobbyStand * canvasUnitsPerWorldUnit;

constexpr Vec2 tileSize{244, 196};
// Its height also lifts the mode buttons that stand above the battle button.
constexpr Vec2 battleSize{492, 184};
constexpr Vec2 modeSize{400, 132};
// How far to the side a slot begins before it slides to its place, negative on the left and
// positive on the right.
constexpr float slideDistance = 420;

/// Keeps the world at the scale of the canvas, so that the vehicle, a widget, stays on its island on a
/// screen of any shape.
class CanvasScaleCamera : public engine::Camera {
public:
    CanvasScaleCamera() : Camera(lobbyCameraSize) {}

    void LateUpdate() override {
        // On a canvas of the reference height this gives lobbyCameraSize again. A canvas a quarter
        // taller gives a size a quarter larger, so more of the world is seen and nothing in it
        // changes scale. Done every frame, so it follows a change of the window.
        orthographicSize = engine::Canvas::Size().y / (2 * canvasUnitsPerWorldUnit);
    }
};

/// Place 0 is the uppermost of three.
Node& LeftSlot(Node& lobby, const std::string& name, int place) {
    const auto row = static_cast<float>(place);
    // The middle of the left edge is the origin, and one place is 196 + 20 units, so the three
    // slots stand at 160, -56 and -272.
    Node& slot =
        Group(lobby, name, At(Anchor::Left, {theme::margin, 160 - row * (tileSize.y + 20)}, tileSize));
    // The second number rises by 0.06 with each place, so the slots arrive one after another.
    slot.Add<SlideIn>(Vec2{-slideDistance, 0}, 0.05f + 0.06f * row);
    return slot;
}

/// Place 0 is the battle button's; the other modes stand above it.
Node& RightSlot(Node& parent, const std::string& name, int place) {
    const auto row = static_cast<float>(place);
    // Place 1 clears the battle button and one gap. Place 2 adds a mode button and another gap,
    // 184 + 132 plus two gaps in all. The margin is added below.
    const float y = place == 0 ? 0 : battleSize.y + theme::gap + (row - 1) * (modeSize.y + theme::gap);
    Node& slot = Group(
        parent, name,
        At(Anchor::BottomRight, {-theme::margin, theme::margin + y}, place == 0 ? battleSize : modeSize));
    slot.Add<SlideIn>(Vec2{slideDistance, 0}, 0.05f + 0.06f * row);
    return slot;
}

// Called once for each of the two layers, so there are two battle buttons in the same spot, and
// both need their clicks handled.
engine::Button& BattleButton(Node& container) {
    Node& slot = RightSlot(container, "battle_slot", 0);
    const ButtonParts battle = Button(slot, {.name = "battle",
                                             .caption = Tr("BATTLE"),
                                             .color = theme::gold,
                                             .icon = "icons/swords",
                                             .textSize = 80,
                                             .iconSize = 108,
                                             .shines = true});
    // The pulse is on the button and the slide on its slot, so the two motions do not write to the
    // same node.
    battle.node.Add<engine::Pulse>(0.025f, 1.6f);
    return battle.button;
}

engine::Button& TeamButton(Node& container) {
    const ButtonDef team{.name = "team",
                         .caption = Tr("TEAM"),
                         .color = theme::red,
                         .icon = "icons/team",
                         .textSize = 50,
                         .iconSize = 88};
    return Button(RightSlot(container, "team_slot", 1), team).button;
}

// Returns all the parts and not just the button, because the badge is hung on its node.
ButtonParts GarageButton(Node& slot) {
    return Button(slot, {.name = "garage",
                         .caption = Tr("GARAGE"),
                         .color = theme::orange,
                         .icon = "icons/garage",
                         .iconSide = IconSide::Above,
                         .textSize = 36,
                         .iconSize = 112});
}

/// Stands where the team button will be, and names the league that opens it.
void LockedTeamSign(Node& container) {
    // Takes the same name, place and size as the team button's slot, so one can replace the other
    // without a shift.
    Node& sign = Panel(RightSlot(container, "team_slot", 1), {.name = "team_locked", .radius = 30}).GetNode();
    Icon(sign, {.at = At(Anchor::Left, {30, 4}, {76, 76}), .picture = "icons/lock"});
    Label(sign, {.at = Fill({116, 12, 24, 58}), .caption = Tr("TEAM"), .size = 46, .color = theme::muted});
    Label(sign, {.at = Fill({116, 70, 24, 24}),
                 .caption = LeagueTitle(LoadTeamModeLeague()),
                 .size = 28,
                 .color = theme::orange});
}

// The belt lies below the vehicle's stand and carries a buckle with a gear for each league, all in
// one spot.
UiPodiumLeague& BuildPodium(Node& lobby) {
    constexpr float gearSize = 132;
    const Picture beltPicture = LeagueArt(LeagueType::Wood, "belt");
    engine::Image& belt =
        Icon(lobby, {.name = "podium",
                     .at = At(Anchor::Center, stand + Vec2{0, -112}, beltPicture.Size() * 0.78f),
                     .picture = beltPicture});
    Node& buckle = Group(belt.GetNode(), "buckle", Sized({gearSize, gearSize}));
    std::vector<CanvasGroup*> gears;
    for (const LeagueType league : engine::EnumValues<LeagueType>()) {
        // A group for each league, so that one gear can be shown or faded without the others. The
        // list follows the order of the enum.
        gears.push_back(&Layer(buckle, "league"));
        // The picture turns inside its layer, and the layer itself stays still.
        Icon(gears.back()->GetNode(), {.picture = LeagueArt(league, "gear")}).GetNode().Add<Spin>(-12.f);
    }
    // The marks are built after the gears, so they lie on top, and in the buckle, so they do not
    // turn along.
    return belt.GetNode().Add<UiPodiumLeague>(BuildDivisionMarks(buckle, gearSize), belt, std::move(gears));
}

/// Faint rays that rise from behind the vehicle and leave the ground alone.
engine::Graphic& BuildLight(Node& parent) {
    // The lower edge is put at the height of the stand, counted from the middle of the canvas, and
    // the clip cuts the rays off there.
    CanvasGroup& sky = Layer(parent, "sky", Between({0, 0.5f}, {1, 1}, {0, 0, 0, stand.y}));
    // Kept on a group of its own, so that fading the outer light layer does not overwrite this
    // faintness.
    sky.alpha = 0.35f;
    sky.GetNode().Add<engine::Clip>();
    // The centre of the rays is 550 - 380 = 170 above the stand, half the height of the 340 high
    // vehicle.
    return BuildRays(sky.GetNode(), At(Anchor::Bottom, {0, -380}, {1100, 1100}), theme::cream);
}

// Handles to the vehicle: the button opens the garage and the preview shows the skin.
struct Showpiece {
    engine::Button& button;
    PreviewSkinContainer& preview;
};

/// It idles on the island, and a tap on it opens the garage.
Showpiece BuildVehicle(Node& lobby) {
    constexpr Vec2 size{460, 340};
    // Raised by half its height, 170, so that its lower edge rests on the stand. With the pivot on
    // that edge, the Bob stretches it from the ground up.
    Node& node =
        Group(lobby, "vehicle", At(Anchor::Center, stand + Vec2{0, size.y / 2}, size).WithPivot({0.5f, 0}));
    auto& button = node.Add<engine::Button>();
    // The Bob already works on this node, so the button adds no motion of its own.
    button.animated = false;
    node.Add<Bob>(Bob::Swing{.stretch = 0.012f, .period = 0.7f});
    return {button, BuildCarPreview(node, Anchor::Bottom, {0, 0}, 1.3f)};
}

UiNamePanel& BuildNamePanel(Node& header) {
    engine::InputField& field = TextField(header, {.name = "player_name",
                                                   .at = At(Anchor::TopLeft, {156, -44}, {380, 72}),
                                                   .characterLimit = LoadLobbySettings().nameLength,
                                                   .icon = "icons/pencil"});
    // The helper and the panel join the field on its own node, so all three live and go together.
    field.GetNode().Add<InputFieldHelper>(field);
    return field.GetNode().Add<UiNamePanel>(field);
}

MenuLeagueUI& BuildLeagueCorner(Node& menu, Node& lobby, Node& header, Node& bgParent,
                                engine::Graphic& light) {
    // From back to front: where two are open at once, the upper one is read first.
    Node& popUps = Screen(menu, "league_pop_ups", canvases::popUps);
    // These three are made as locals, ahead of the ceremony below, to fix their order on the
    // canvas.
    LeagueNewPartsPopUp& newParts = BuildNewPartsPopUp(popUps);
    TeamModePanel& teamMode = BuildTeamModePopUp(popUps);
    LeagueUiTutorialPopUp& explanation = BuildLeagueExplanation(popUps);
    // The initializers run in the order written. The ceremony is therefore the last child of
    // `popUps` and lies over the three dialogs, and the podium joins the lobby after the vehicle
    // and lies in front of it.
    return popUps.Add<MenuLeagueUI>(MenuLeagueUI::Views{
        .podiumLeague = BuildPodium(lobby),
        .leagueSlider = BuildLeagueSlider(header, At(Anchor::Top, {0, -22}, {680, 150})),
        .rankAnimation = BuildRankCeremony(popUps),
        .LeagueTutorialPoPUp = explanation,
        .newPartsPopUp = newParts,
        .teamModePanel = teamMode,
        .bgParent = bgParent,
        .LightImg = light,
    });
}

} // namespace

LobbyScreen BuildLobbyScreen(Node& root, RateUiPanel& ratePanel) {
    // Holds what belongs to the world, the camera and later the background, apart from the canvas.
    Node& menuVisual = root.AddChild("menu_visual");
    menuVisual.AddChild("camera").Add<CanvasScaleCamera>();

    Node& menu = Screen(root, "main_menu", canvases::screens);
    // Made before the lobby, so that the rays stay behind the vehicle, and outside it, so that the
    // two can be faded separately.
    CanvasGroup& lightGroup = Layer(menu, "light");
    engine::Graphic& light = BuildLight(lightGroup.GetNode());

    CanvasGroup& group = Layer(menu, "lobby");
    Node& lobby = group.GetNode();
    const Showpiece vehicle = BuildVehicle(lobby);

    Node& header = Group(lobby, "header");
    header.Add<SlideIn>(Vec2{0, 200}, 0.f);
    engine::Button& settings = BuildSettingsGear(header);

    const ButtonParts garageButton = GarageButton(LeftSlot(lobby, "garage_slot", 0));
    Node& badge = Badge(garageButton.node);
    badge.Add<Bob>(Bob::Swing{.offset = {0, 4}, .period = 1.1f});
    // Empty places for others to fill: two below the garage button, and one above the team button.
    const LobbySlots slots{.upgrades = LeftSlot(lobby, "upgrades_slot", 1),
                           .extraAmmo = LeftSlot(lobby, "extra_ammo_slot", 2),
                           .football = RightSlot(lobby, "football_slot", 2)};

    // This layer and the next hold the same places on the right, one with the locked sign and one
    // with the team button, so only one of them should be shown at a time.
    CanvasGroup& soloOnly = Layer(lobby, "solo_only");
    LockedTeamSign(soloOnly.GetNode());
    engine::Button& battle = BattleButton(soloOnly.GetNode());
    CanvasGroup& soloAndTeam = Layer(lobby, "solo_and_team");

    // Made after the lobby so that it covers it, and the overlays after that so that they cover
    // both.
    const GarageScreen garage = BuildGarageScreen(menu);
    Node& overlays = Group(menu, "overlays");

    // Add the widgets above first: this struct only refers to them. The garage can be opened from
    // its button or from the vehicle, and both buttons are passed.
    auto& mainMenu = menu.Add<UiMainMenu>(UiMainMenu::Widgets{
        .mainButtonContainer = soloOnly,
        .StartSoloButtonMain = battle,
        .splitButtonContainer = soloAndTeam,
        .StartSoloButton = BattleButton(soloAndTeam.GetNode()),
        .StartTeamButton = TeamButton(soloAndTeam.GetNode()),
        .ShopButton = garageButton.button,
        .shopButton2 = vehicle.button,
        .shopIndicator = badge,
        .namePanel = BuildNamePanel(header),
        .car = vehicle.preview,
        .menuLeagueUi = BuildLeagueCorner(menu, lobby, header, menuVisual.AddChild("background"), light),
        .uiShop = garage.uiShop,
        .ratePanel = ratePanel,
        .menuVisual = menuVisual,
        .cg = group,
        .lightCg = lightGroup,
    });
    // `battle` is the button of the solo layer; the one that stands beside the team button is
    // known to the main menu alone.
    return {.menu = mainMenu,
            .garage = garage,
            .slots = slots,
            .overlays = overlays,
            .battle = battle,
            .garageButton = garageButton.button,
            .settings = settings};
}

} // namespace game

/*
 * Assembles the player's vehicle and the camera that follows it, with numbers from the vehicles
 * file. `BuildPlayerVehicle` starts from the tree shared with the bots, builds the sticks, the aim
 * dots and the enemy arrow, and hands them to the controller as one `PlayerControls`.
 * `BuildFollowCamera` needs a target that already carries a `Vehicle`, because it subscribes to
 * that vehicle's damage.
 */
#include "scenes/vehicles/player_vehicle.h"

#include "engine/core/data.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "scenes/tuning.h"
#include "scenes/vehicles/aim_arc.h"
#include "scenes/vehicles/camera_jolt.h"
#include "scenes/vehicles/projectiles.h"
#include "scenes/vehicles/silhouette_renderer.h"
#include "scenes/vehicles/sprites.h"
#include "scenes/vehicles/vehicle_tree.h"
#include "vehicles/alert_controller.h"
#include "vehicles/joysticks.h"

namespace game {
namespace {

using namespace engine::kit;
using engine::AxisOptions;
using engine::Data;

const Vec2 stickSize{250, 250};
const Vec2 oneAxisStickSize{310, 136};
/// From its corner of the screen to a stick's centre.
constexpr float stickInset = 250;
constexpr Color arrowsColor = Color::Hex(0x7f88b5);

// The touch area is a square of 2 * 250 = 500 units from the corner, so the stick's centre lies
// 250 from both edges. `Horizontal` gets the wide track; other axes get the round ring.
FixedJoystick& BuildMoveStick(Node& parent, AxisOptions axes) {
    const bool hasOneAxis = axes == AxisOptions::Horizontal;
    // A thumb that misses the ring by a little still drives.
    const StickParts stick = Stick(parent, {.name = hasOneAxis ? "move_stick_one_axis" : "move_stick",
                                            .at = At(Anchor::BottomLeft, {0, 0}, Vec2{2 * stickInset}),
                                            .size = hasOneAxis ? oneAxisStickSize : stickSize,
                                            .ring = hasOneAxis ? "hud/stick_track" : "hud/stick_ring",
                                            .icon = hasOneAxis ? "icons/arrows_lr" : "icons/arrows_all",
                                            .iconColor = arrowsColor});
    return stick.node.Add<FixedJoystick>(stick.widgets,
                                         engine::JoystickSettings{.axisOptions = axes, .followsKeys = true});
}

// The whole right half of the parent takes the touch, while the ring rests 250 units in from the
// bottom right corner.
FloatingJoystick& BuildGunStick(Node& parent) {
    const StickParts stick = Stick(parent, {.name = "gun_stick",
                                            .at = Between({0.5f, 0}, {1, 1}),
                                            .anchor = Anchor::BottomRight,
                                            .offset = {-stickInset, stickInset},
                                            .size = stickSize,
                                            .ring = "hud/stick_ring",
                                            .icon = "icons/crosshair"});
    return stick.node.Add<FloatingJoystick>(stick.widgets);
}

// The arc gets the same body definition as the simple rocket's own, so a change to that flight in
// the data reaches both the preview and the shot.
Node& BuildAimDots(Node& parent, const TankGun& gun, const Data& data) {
    Node& node = parent.AddChild("fire_indicator");
    node.Add<AimArc>(gun, AimArc::Settings{.rocket = LoadRocketBody(ProjectileType::SimpleRocket),
                                           .gravity = LoadGravity(),
                                           .dots = data["dots"].Int(),
                                           .stepsPerDot = data["stepsPerDot"].Int()});
    return node;
}

// The tip stands off along the pivot's x axis, so turning the pivot swings the arrow round the
// vehicle.
Node& BuildEnemyArrow(Node& parent, const Data& data) {
    Node& pivot = parent.AddChild("enemy_arrow");
    Node& tip = AddSprite(pivot, "tip", "vehicles/enemy_arrow", {sorting::markers}, theme::red).GetNode();
    tip.SetLocalPosition({data["distance"].Float(), 0}).SetLocalScale(data["size"].Float());
    pivot.Add<SilhouetteRenderer>(engine::Sorting{sorting::markers}, theme::white).roots = {&tip};
    // This has to follow the scaling above, since `Pulse` swings around the scale it finds.
    Pulse(tip, {0.1f, 0.1f}, 0.8f);
    pivot.SetActive(false);
    return pivot;
}

} // namespace

PlayerVehicle BuildPlayerVehicle(Node& world, Node& sticksParent) {
    const Data data = Data::Load(vehiclesFile)["player"];
    const VehicleTree tree = BuildVehicleTree(world, true);
    Node& sticks = Group(sticksParent, "sticks");
    sticks.SetSiblingIndex(0);

    // Braced initialisers run in the order written, so the gun stick becomes the first child of
    // `sticks`.
    const PlayerControls controls{
        .gunJoystick = BuildGunStick(sticks),
        .moveJoystick = BuildMoveStick(sticks, AxisOptions::Horizontal),
        .moveJoystick2 = BuildMoveStick(sticks, AxisOptions::Both),
        .alertController = tree.node.Add<AlertController>(*tree.vehicle.colliders.front(), layers::dangerZone,
                                                          data["maxAlertTime"].Float()),
        .fireIndicator = BuildAimDots(tree.vehicle.container, tree.controller.tankGun, data["aim"]),
        .arrow = BuildEnemyArrow(tree.vehicle.container, data["enemyArrow"]),
    };
    // The controller comes before the vehicle, which takes a pointer to it.
    auto& controller = tree.node.Add<PlayerController>(tree.controller, controls);
    auto& vehicle = tree.node.Add<Vehicle>(tree.vehicle, &controller);
    tree.node.SetActive(false);
    return {vehicle, controller, tree.node.Add<PlayerSkillContainer>(tree.vehicle.shieldMono)};
}

// The following goes on the outer node and the jolt on the lens below it, so the two don't compete
// for one transform.
CamerFollowController& BuildFollowCamera(Node& world, Node& target) {
    const Data data = Data::Load(vehiclesFile)["camera"];
    Node& node = world.AddChild("camera");
    Node& lens = node.AddChild("lens");
    // The camera takes half of the height it shows: 30 units visible would be passed as 15.
    lens.Add<engine::Camera>(data["visibleHeight"].Float() / 2);
    target.Get<Vehicle>()->onDamage.Subscribe(lens.Add<CameraJolt>(), &CameraJolt::Strike);
    return node.Add<CamerFollowController>(target, data["offset"].Point());
}

} // namespace game

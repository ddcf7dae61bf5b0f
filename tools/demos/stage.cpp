/*
 * Provides the surroundings that the demos share: a camera, one league's sky and sea, islands,
 * captions and a rescue for sunken bodies. A Stage is constructed first, and islands are then
 * added to its root in the colours of its world. GroundArea sums up what ground is left, so a
 * caller can compare it before and after digging.
 */
#include "demos/stage.h"

#include "contracts/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/kit.h"
#include "scenes/terrain/island_template.h"
#include "scenes/world/backdrop.h"
#include "scenes/world/water.h"
#include "terrain/polygon/core.h"
#include "terrain/polygon/terrain_2d.h"

namespace demos {
namespace {

using namespace engine::kit;

constexpr float viewHeight = 22;
constexpr float rescueDepth = 6;

class Lifeguard : public engine::Component {
public:
    // A body may sink to y = -8 - 6 = -14 before it is moved. Its velocity is cleared too, or it
    // would go on falling from home at the old speed. The node needs a RigidBody by the time this
    // runs.
    void Update() override {
        if (GetNode().Position().y > Stage::seaLevel - rescueDepth)
            return;
        GetNode().SetPosition(home);
        GetNode().Get<engine::RigidBody>()->SetVelocity({0, 0});
    }

private:
    // Read once, when the component is constructed, so the node must already stand at its starting
    // place.
    Vec2 home = GetNode().Position();
};

} // namespace

// Members are initialised in the order of their declaration, and sea reads world.water, so world
// must stay declared before it. A league without a world makes at() throw.
Stage::Stage(Node& root, LeagueType league)
    : root(root), world(LoadWorlds().at(static_cast<int>(league))),
      camera(root.AddChild("camera").Add<engine::Camera>(viewHeight / 2)),
      sea(BuildWater(root, world.water, seaLevel)) {
    root.AddChild("backdrop").Add<Backdrop>(world, sea);
}

void Stage::AddIsland(Vec2 top, Vec2 size) const {
    std::vector<Vec2> outline = IslandOutline(size);
    for (Vec2& point : outline)
        point += top;
    BuildIsland(root, {.outline = outline, .fill = world.fill, .edge = world.edge});
}

// The outline hangs below the origin: for a size of {20, 7} it spans x from -10 to 10, with its
// top middle at 0, its shoulders at -1.6 and its bottom at -7. The height must exceed domeHeight,
// or the lower half has no depth. The last point does not repeat the first.
std::vector<Vec2> IslandOutline(Vec2 size) {
    constexpr int points = 96;
    constexpr float domeHeight = 1.6f;
    constexpr float hillHeight = 0.3f;
    std::vector<Vec2> outline;
    for (int i = 0; i < points; ++i) {
        const Vec2 round = DirectionOf(360.f * static_cast<float>(i) / points);
        const float x = round.x * size.x / 2;
        const float reach = round.y > 0 ? domeHeight + hillHeight * std::sin(x * 0.7f) : size.y - domeHeight;
        // The root squares the shoulders off, which a flat ellipse would have as sharp tips.
        outline.emplace_back(x, reach * (round.y > 0 ? std::sqrt(round.y) : round.y) - domeHeight);
    }
    return outline;
}

float GroundArea() {
    float area = 0;
    // Entries may be null, and those count as no ground.
    for (const auto& piece : Mirthwell::Dll::Trov::Core::Instance().Terrains())
        area += piece ? piece->Area() : 0;
    return area;
}

void RescueFromSea(Node& body) {
    body.Add<Lifeguard>();
}

void AddCaption(Node& root, const std::string& title, const std::string& controls) {
    Node& screen = Screen(root, "caption", canvases::debug);
    Label(screen, {.at = Along(Edge::Top, 90, 20),
                   .caption = title,
                   .size = theme::headingText,
                   .align = Anchor::TopLeft});
    Node& pill = Pill(screen, {.at = At(Anchor::Bottom, {0, 20}, {1180, 64})}).GetNode();
    Label(pill, {.at = Fill({32, 0}), .caption = controls, .size = theme::smallText, .outlined = false});
}

} // namespace demos

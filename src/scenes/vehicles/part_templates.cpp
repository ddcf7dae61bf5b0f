/*
 * Makes the templates from which the bodies, wheels and canons of vehicles are built. An id finds
 * the part's entry in data/part_art.json and also names its pictures. Data and pictures are
 * fetched while the template is made, and the build function holds copies of them. It can
 * therefore run later, and more than once, without going back to the files.
 */
#include "scenes/vehicles/part_templates.h"

#include "contracts/layers.h"
#include "scenes/shell/particle_data.h"
#include "scenes/vehicles/sprites.h"

namespace game {
namespace {

using engine::Data;

/// Behind every vehicle.
constexpr engine::Sorting dustSorting{sorting::vehicles, -1};
/// Where a wheel touches the ground.
const Vec2 wheelFoot{0, -0.42f};

// The first entry with the id wins, so ids should be unique within a list.
Data FindPart(const std::string& list, const std::string& id) {
    const Data parts = Data::Load("data/part_art.json")[list];
    for (const Data& part : parts.Items())
        if (part["id"].Text() == id)
            return part;
    // Nothing is returned after this, so Fail must not come back.
    parts.Fail("there is no part \"" + id + "\"");
}

CarPartTemplate MakeTemplate(CarPartType type, const Data& art, std::function<CarPart&(Node&)> build) {
    return {{.carPartType = type, .partName = art["name"].Text()}, std::move(build)};
}

} // namespace

// The anchors keep the order of the data, which becomes the order of the body's wheel holders.
std::vector<WheelAnchor> WheelAnchorsOf(const std::string& bodyId) {
    return FindPart("bodies", bodyId)["wheels"].List([](const Data& wheel) {
        return WheelAnchor{{wheel["x"].Float(), wheel["y"].Float()}, wheel["scale"].Float()};
    });
}

CarPartTemplate MakeBodyTemplate(const std::string& id) {
    const Data art = FindPart("bodies", id);
    const std::string key = "vehicles/body/" + id;
    const Picture main = key + "_main", extra = key + "_extra", detail = key + "_detail";
    const std::vector<WheelAnchor> anchors = WheelAnchorsOf(id);

    return MakeTemplate(CarPartType::Body, art, [=](Node& parent) -> CarPart& {
        Node& node = parent.AddChild(id);
        // The body receives the main and the extra sprite as two separate groups. The detail
        // sprite is not passed on, so it stays as it is drawn here.
        engine::SpriteRenderer& first = AddSprite(node, "main", main, vehicleSorting);
        engine::SpriteRenderer& second = AddSprite(node, "extra", extra, vehicleSorting);
        AddSprite(node, "detail", detail, vehicleSorting);
        std::vector<Node*> holders;
        // Position and scale are set on the holder, so a wheel placed under it takes on both. The
        // holders are children of the body's node, and the body gets plain pointers to them.
        for (const WheelAnchor& anchor : anchors)
            holders.push_back(
                &node.AddChild("wheel_anchor").SetLocalPosition(anchor.position).SetLocalScale(anchor.scale));
        return node.Add<Body>(Body::Sprites{&first}, Body::Sprites{&second}, holders);
    });
}

CarPartTemplate MakeWheelTemplate(const std::string& id) {
    const Data art = FindPart("wheels", id);
    const Picture picture = "vehicles/wheel/" + id;
    // Dust and turning speed are common to all wheels; only the name and the picture depend on the
    // id.
    const Data wheel = Data::Load(vehiclesFile)["wheel"];
    const engine::ParticleSystemDef dustDef = ReadParticleSystem(wheel["dust"]);
    const float rotateSpeed = wheel["rotateSpeed"].Float();

    return MakeTemplate(CarPartType::Wheel, art, [=](Node& parent) -> CarPart& {
        Node& node = parent.AddChild(id);
        // The picture has a node of its own below the wheel, with the dust beside it, so that
        // turning the picture does not swing the dust around.
        Node& rotator = AddSprite(node, "rotator", picture, vehicleSorting).GetNode();
        auto& dust = node.AddChild("dust").SetLocalPosition(wheelFoot).Add<engine::ParticleSystem>(
            dustDef, dustSorting);
        return node.Add<Wheel>(rotator, dust, rotateSpeed);
    });
}

CarPartTemplate MakeCanonTemplate(const std::string& id) {
    const Data art = FindPart("canons", id);
    const Picture picture = "vehicles/canon/" + id;
    return MakeTemplate(CarPartType::Canon, art, [=](Node& parent) -> CarPart& {
        // With a single sprite there is no need for a node around it: the canon component goes on
        // the sprite's own node, which carries the id as its name.
        return AddSprite(parent, id, picture, vehicleSorting).GetNode().Add<Canon>();
    });
}

} // namespace game

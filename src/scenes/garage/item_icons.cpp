#include "scenes/garage/item_icons.h"

#include "engine/core/data.h"
#include "engine/ui/kit.h"
#include "garage/shop/views/shop_item_icon.h"
#include "scenes/garage/scale_to_fit.h"

namespace game {
namespace {

using namespace engine::kit;
using engine::Data;
using engine::Image;

constexpr Vec2 swatchSize{128, 128};
constexpr Color steel = Color::Hex(0xc3ccf0);

Node& IconRoot(Node& parent, Vec2 designSize) {
    Node& node = Group(parent, "item_icon");
    node.Add<ScaleToFit>(designSize);
    return node;
}

Image& AddPicture(Node& icon, const Picture& picture, Vec2 offset = {0, 0}) {
    return Icon(icon, {.at = At(Anchor::Center, offset, picture.Size()), .picture = picture});
}

Data BodyArt(const std::string& id) {
    const Data bodies = Data::Load("data/part_art.json")["bodies"];
    for (const Data& body : bodies.Items())
        if (body["id"].Text() == id)
            return body;
    bodies.Fail("has no \"" + id + "\"");
}

ShopItemIcon& BuildBodyIcon(Node& parent, const std::string& id) {
    Node& node = IconRoot(parent, bodyIconSize);
    const std::string art = "vehicles/body/" + id;
    Image& main = AddPicture(node, art + "_main");
    Image& extra = AddPicture(node, art + "_extra");
    AddPicture(node, art + "_detail");

    const std::vector<Node*> axles = BodyArt(id)["wheels"].List([&](const Data& wheel) {
        const Vec2 position = Vec2{wheel["x"].Float(), wheel["y"].Float()} * Picture::pixelsPerUnit;
        return &Group(node, "axle", At(Anchor::Center, position, {0, 0}))
                    .SetLocalScale(wheel["scale"].Float());
    });
    return node.Add<BodyIcon>(PaintedImages{{&main}, {&extra}}, axles);
}

ShopItemIcon& BuildWheelIcon(Node& parent, const std::string& id) {
    Node& node = IconRoot(parent, wheelIconSize);
    AddPicture(node, "vehicles/wheel/" + id);
    return node.Add<WheelIcon>();
}

ShopItemIcon& BuildCanonIcon(Node& parent, const std::string& id) {
    Node& node = IconRoot(parent, canonIconSize);
    AddPicture(node, "vehicles/canon/" + id, canonIconPivot);
    AddPicture(node, "vehicles/gun_hub", canonIconPivot).color = steel;
    return node.Add<CanonIcon>();
}

} // namespace

IconTemplate PartIcon(ItemType type, const std::string& id) {
    const auto build = type == ItemType::Body    ? BuildBodyIcon
                       : type == ItemType::Wheel ? BuildWheelIcon
                                                 : BuildCanonIcon;
    return [build, id](Node& parent) -> ShopItemIcon& { return build(parent, id); };
}

IconTemplate SwatchIcon(bool isDouble) {
    return [isDouble](Node& parent) -> ShopItemIcon& {
        Node& node = IconRoot(parent, swatchSize);
        Image& main = AddPicture(node, "icons/paint_blob");
        ShopItemIcon& icon = isDouble
                                 ? node.Add<DoubleColorIcon>(main, AddPicture(node, "icons/paint_blob_half"))
                                 : node.Add<ColorIcon>(main);
        AddPicture(node, "icons/paint_blob_outline");
        return icon;
    };
}

} // namespace game

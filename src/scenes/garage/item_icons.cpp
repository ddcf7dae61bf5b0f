/*
 * Assembles item icons from layered pictures, placed about the centre of a root node whose design
 * size is given to `ScaleToFit`. `PartIcon` and `SwatchIcon` build nothing themselves: they return
 * a function that makes a new icon under the parent it is given. Later pictures lie over earlier
 * ones, so the order of the `AddPicture` calls is part of the look.
 */
#include "scenes/garage/item_icons.h"

#include "engine/ui/kit.h"
#include "garage/shop/views/shop_item_icon.h"
#include "scenes/garage/scale_to_fit.h"
#include "scenes/vehicles/part_templates.h"

namespace game {
namespace {

using namespace engine::kit;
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

// The main and extra pictures go into `PaintedImages`; the detail picture, which lies over them,
// stays out of it.
ShopItemIcon& BuildBodyIcon(Node& parent, const std::string& id) {
    Node& node = IconRoot(parent, bodyIconSize);
    const std::string art = "vehicles/body/" + id;
    Image& main = AddPicture(node, art + "_main");
    Image& extra = AddPicture(node, art + "_extra");
    AddPicture(node, art + "_detail");

    std::vector<Node*> axles;
    for (const WheelAnchor& anchor : WheelAnchorsOf(id)) {
        // Anchors are in world units. At 100 canvas units to one, an anchor at {0.9, -0.5} puts
        // its axle at {90, -50} from the centre. The axle has no size; its scale acts on what is
        // hung under it.
        const Placement at = At(Anchor::Center, anchor.position * Picture::pixelsPerUnit, {0, 0});
        axles.push_back(&Group(node, "axle", at).SetLocalScale(anchor.scale));
    }
    return node.Add<BodyIcon>(PaintedImages{{&main}, {&extra}}, axles);
}

ShopItemIcon& BuildWheelIcon(Node& parent, const std::string& id) {
    Node& node = IconRoot(parent, wheelIconSize);
    AddPicture(node, "vehicles/wheel/" + id);
    return node.Add<WheelIcon>();
}

// Both pictures are placed at the pivot, 63 units left of the centre, which is 57 from the left
// edge of the 240 wide icon.
ShopItemIcon& BuildCanonIcon(Node& parent, const std::string& id) {
    Node& node = IconRoot(parent, canonIconSize);
    AddPicture(node, "vehicles/canon/" + id, canonIconPivot);
    AddPicture(node, "vehicles/gun_hub", canonIconPivot).color = steel;
    return node.Add<CanonIcon>();
}

} // namespace

// A type other than `Body` and `Wheel` gets the cannon builder.
IconTemplate PartIcon(ItemType type, const std::string& id) {
    const auto build = type == ItemType::Body    ? BuildBodyIcon
                       : type == ItemType::Wheel ? BuildWheelIcon
                                                 : BuildCanonIcon;
    // `id` is copied into the lambda, since the template can be called after the caller's string
    // is gone.
    return [build, id](Node& parent) -> ShopItemIcon& { return build(parent, id); };
}

IconTemplate SwatchIcon(bool isDouble) {
    return [isDouble](Node& parent) -> ShopItemIcon& {
        Node& node = IconRoot(parent, swatchSize);
        Image& main = AddPicture(node, "icons/paint_blob");
        ShopItemIcon& icon = isDouble
                                 ? node.Add<DoubleColorIcon>(main, AddPicture(node, "icons/paint_blob_half"))
                                 : node.Add<ColorIcon>(main);
        // The outline comes last, to lie over the fills, and is not handed to the icon component.
        AddPicture(node, "icons/paint_blob_outline");
        return icon;
    };
}

} // namespace game

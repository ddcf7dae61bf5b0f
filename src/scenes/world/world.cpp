/*
 * Reads data/worlds.json into World values through nested readers, one for each kind of entry.
 * ReadWorld takes a whole world and passes the same entry on to ReadScenery, because the sky, sun,
 * clouds, layers and motes lie directly in it. Lists are read by handing List a reader for one
 * element. The two ground pictures are derived from the world's name, while the other pictures are
 * named in the data.
 */
#include "scenes/world/world.h"

#include "engine/core/data.h"

namespace game {
namespace {

using engine::Data;

// Lets List turn each text of an array into a Picture.
Picture ReadPicture(const Data& data) {
    return data.Text();
}

// Layers keep the order of the file, which must be farthest first, since nothing here sorts them.
FarLayer ReadLayer(const Data& data) {
    return {.picture = data["art"].Text(),
            .base = data["base"].Float(),
            .parallax = data["parallax"].Float(),
            .skirt = data["skirt"].Colour()};
}

Motes ReadMotes(const Data& data) {
    return {.picture = data["art"].Text(),
            .tint = data["tint"].Colour(),
            .count = data["count"].Int(),
            .size = data["size"].Float(),
            .wind = data["wind"].Point(),
            .sway = data["sway"].Float(),
            .spin = data["spin"].Float(),
            .twinkle = data["twinkle"].Float(),
            .parallax = data["parallax"].Float()};
}

Scenery ReadScenery(const Data& data) {
    const std::vector<Color> sky = data["sky"].List(&Data::Colour);
    // Has to come before the indexing below, which would read past the end of a shorter list.
    data["sky"].Require(sky.size() == 3, "needs three colours");
    const Data sun = data["sun"];
    const Data clouds = data["clouds"];
    clouds.Require(!clouds["arts"].Items().empty(), "needs a picture");
    data.Require(!data["layers"].Items().empty(), "needs a layer");
    return {.sky = {sky[0], sky[1], sky[2]},
            .sun = {.picture = sun["art"].Text(), .position = sun["at"].Point(), .size = sun["size"].Float()},
            .clouds = {.pictures = clouds["arts"].List(ReadPicture),
                       .tint = clouds["tint"].Colour(),
                       .count = clouds["count"].Int(),
                       .scale = clouds["scale"].Float()},
            .layers = data["layers"].List(ReadLayer),
            .motes = data["motes"].List(ReadMotes)};
}

PropKind ReadPropKind(const Data& data) {
    // The pair is a smallest and a largest scale, not a width and a height: 0.8 and 1.2 let a prop
    // vary between those two.
    const Vec2 scale = data["scale"].Point();
    return {.picture = data["art"].Text(),
            .minScale = scale.x,
            .maxScale = scale.y,
            .tilt = data["tilt"].Float(),
            .sink = data["sink"].Float(),
            .normalLimiter = data["normalLimiter"].Float()};
}

LobbyProp ReadLobbyProp(const Data& data) {
    return {.picture = data["art"].Text(), .x = data["x"].Float(), .scale = data["scale"].Float()};
}

World ReadWorld(const Data& data) {
    const std::string name = data["name"].Text();
    const Data water = data["water"];
    // The name doubles as a folder: "ice" gives worlds/ice/fill and worlds/ice/edge, so renaming a
    // world in the data means moving these pictures too.
    return {.name = name,
            .fill = "worlds/" + name + "/fill",
            .edge = "worlds/" + name + "/edge",
            .dirt = data["dirt"].Colour(),
            .scenery = ReadScenery(data),
            .water = {.foam = water["foam"].Colour(),
                      .shallow = water["shallow"].Colour(),
                      .deep = water["deep"].Colour()},
            .props = data["props"].List(ReadPropKind),
            .lobbyProps = data["lobbyProps"].List(ReadLobbyProp)};
}

} // namespace

std::vector<World> LoadWorlds() {
    return Data::Load("data/worlds.json")["worlds"].List(ReadWorld);
}

} // namespace game

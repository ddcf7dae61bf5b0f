#pragma once

#include "contracts/common.h"

#include <array>
#include <string>
#include <vector>

namespace game {

/// A strip of distant land that repeats sideways.
struct FarLayer {
    Picture picture;
    /// The height of its bottom edge in the backdrop's view.
    float base;
    /// How much of the camera's movement it shows: 0 is infinitely far, 1 is as near as the islands.
    float parallax;
    /// The colour of its bottom edge, which is continued downward.
    Color skirt;
};

/// A swarm of one small picture: snow, leaves, fireflies, birds or stars.
struct Motes {
    Picture picture;
    Color tint;
    int count;
    float size;
    Vec2 wind;
    float sway;
    /// Degrees a second.
    float spin;
    /// How far each one dims, from 0 to 1.
    float twinkle;
    float parallax;
};

/// Everything behind the islands. Lengths are in the backdrop's view, which is always 31 units high.
struct Scenery {
    struct Sun {
        Picture picture;
        Vec2 position;
        float size;
    };

    struct Clouds {
        std::vector<Picture> pictures;
        Color tint;
        int count;
        float scale;
    };

    /// From the zenith down to the horizon.
    std::array<Color, 3> sky;
    Sun sun;
    Clouds clouds;
    /// Farthest first.
    std::vector<FarLayer> layers;
    std::vector<Motes> motes;
};

struct WaterColors {
    Color foam;
    Color shallow;
    Color deep;
};

/// A kind of decoration, and how the level tool may place it.
struct PropKind {
    Picture picture;
    float minScale;
    float maxScale;
    /// The most degrees by which it leans away from the ground's normal.
    float tilt;
    /// How deep its foot stands in the ground.
    float sink;
    float normalLimiter;
};

struct LobbyProp {
    Picture picture;
    float x;
    float scale;
};

/// The look that one league's levels and lobby share.
struct World {
    std::string name;
    Picture fill;
    Picture edge;
    Color dirt;
    Scenery scenery;
    WaterColors water;
    std::vector<PropKind> props;
    std::vector<LobbyProp> lobbyProps;
};

/// The worlds of data/worlds.json, in the order of the leagues.
std::vector<World> LoadWorlds();

} // namespace game

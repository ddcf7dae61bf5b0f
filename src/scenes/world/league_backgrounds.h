#pragma once

#include "scenes/world/world.h"

namespace engine {
class AssetCatalog;
}

namespace game {

/// A league background is composed for a camera at its origin with this orthographic size.
inline constexpr float lobbyCameraSize = 5.5f;
/// The middle of its island's flat top, where the player's vehicle stands.
inline constexpr Vec2 lobbyStand{0, -1.5f};

/// The lobby's scene in one world. Its island is only a picture: nothing collides with it or digs it.
void BuildLeagueBackground(Node& root, const World& world);

/// "LeagueBG0" and onward, one for each world.
void RegisterLeagueBackgrounds(engine::AssetCatalog& catalog);

} // namespace game

#pragma once

#include "contracts/common.h"
#include "engine/ui/placement.h"

namespace game {

class PreviewSkinContainer;

/// A vehicle on a canvas, empty until it is given items. Its wheels stand `offset` from the parent's
/// `anchor`; at scale 1 it is about 350 units long.
PreviewSkinContainer& BuildCarPreview(Node& parent, engine::Anchor anchor, Vec2 offset, float scale);

} // namespace game

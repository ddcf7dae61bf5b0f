#pragma once

#include "contracts/common.h"
#include "engine/ui/caption.h"

namespace engine {
class Button;
}

namespace game {

struct CategoryButton {
    engine::Button& button;
    /// The room for a picture of what is equipped.
    Node& iconHolder;
    /// The parent for extras.
    Node& face;
    /// Says that there is something to buy; inactive at first.
    Node& badge;
};

/// One of the big buttons of the garage's main page. It fills `slot`.
CategoryButton BuildCategoryButton(Node& slot, const std::string& name, const engine::kit::Caption& caption);

} // namespace game

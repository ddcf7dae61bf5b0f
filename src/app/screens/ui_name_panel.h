#pragma once

#include "contracts/common.h"

namespace engine {
class InputField;
}

namespace game {

class INameManager;

/// Shows the player's name and lets them change it.
class UiNamePanel : public engine::Component {
public:
    explicit UiNamePanel(engine::InputField& inputField) : inputField(inputField) {}

    void Init(INameManager& manager);

private:
    void OnEndEdit(std::string text);

    engine::InputField& inputField;
    INameManager* nameManager = nullptr;
};

} // namespace game

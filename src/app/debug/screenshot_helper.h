#pragma once

#include "engine/scene/component.h"

#include <string>

namespace game {

/// Saves a numbered screenshot when F is pressed, unless the letter is being typed into a text field.
class ScreenshotHelper : public engine::Component {
public:
    explicit ScreenshotHelper(std::string folder) : folder(std::move(folder)) {}

    void Update() override;

private:
    std::string folder;
    int iter = 0;
};

} // namespace game

#pragma once

#include <functional>
#include <string>

namespace engine {
class Text;
}

namespace engine::kit {

/// What a label says: a plain text, or one that something keeps up to date, such as a localiser.
struct Caption {
    Caption() = default;
    Caption(const char* text) : text(text) {}
    Caption(std::string text, std::function<void(Text&)> bind = {})
        : text(std::move(text)), bind(std::move(bind)) {}

    std::string text;
    /// Called once with the widget that shows it.
    std::function<void(Text&)> bind;
};

} // namespace engine::kit

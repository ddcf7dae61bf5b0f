#pragma once

#include "contracts/common.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

/// What the local ad provider shows: a card with a countdown that can be closed early. It sits on the card's
/// top node. The game is suspended meanwhile: no component step or tween runs on it.
class AdCard : public engine::Component {
public:
    struct Widgets {
        engine::Button& close;
        engine::Image& progress;
        engine::Text& countdown;
    };

    explicit AdCard(Widgets widgets);

    void ShowProgress(float seconds, float duration);
    bool IsClosed() const { return isClosed; }

private:
    Widgets widgets;
    bool isClosed = false;
};

} // namespace game

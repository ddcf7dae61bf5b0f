#pragma once

#include "contracts/common.h"

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

namespace game {

class IBooster;

/// Offers a booster, and shows when it is running.
class BoosterButton : public engine::Component {
public:
    BoosterButton(engine::Button& button, engine::CanvasGroup& ActivatedCg)
        : button(button), ActivatedCg(ActivatedCg) {}

    void Init();
    void OnActivate(bool val);

    Event<> Activatebooster;

private:
    engine::Button& button;
    engine::CanvasGroup& ActivatedCg;
};

/// Ties a booster to its button for as long as it lives.
class BoosterUiPresenter : public engine::Object {
public:
    BoosterUiPresenter(IBooster& booster, BoosterButton& button);

private:
    void ActivateBooster();
    void OnBoosterActivated(bool val) { button.OnActivate(val); }

    IBooster& booster;
    BoosterButton& button;
};

} // namespace game

#pragma once

#include "contracts/common.h"
#include "engine/scene/stage.h"

namespace engine {
class CanvasGroup;
}

namespace Orvet {
class UserConsentManager;
}

namespace game {

class UserIdLoader;

/// The first scene: asks for consent and for the user's id, and then gives way to the main scene.
class LoadingScene : public engine::Component {
public:
    struct Setup {
        engine::CanvasGroup& LoadingCanvas;
        engine::CanvasGroup& loadImg;
        Orvet::UserConsentManager& consent;
        UserIdLoader& userIdLoader;
        engine::SceneBuilder mainScene;
    };

    explicit LoadingScene(Setup setup) : setup(std::move(setup)) {}

    void Start() override;

private:
    Task<> OnAccept();

    Setup setup;
};

} // namespace game

#pragma once

#include "engine/core/object.h"

namespace game {
class GameManager;
class LoadFader;
class RevivePanel;
class SetupPanel;
} // namespace game

namespace playtest {

/// Notices the dead ends that raise no exception: a pause that nothing explains, a curtain that never lifts.
/// Each of them is a normal state for a moment, so only one that lasts is a fault.
class Watchdog : public engine::Object {
public:
    Watchdog();

    /// After each frame. Throws when a fault has lasted.
    void Look();

private:
    /// False until the main scene is there.
    bool FindParts();
    /// What is amiss in this frame; null for nothing.
    const char* Symptom() const;

    engine::Ref<game::GameManager> manager;
    game::SetupPanel* settings = nullptr;
    game::RevivePanel* reviveOffer = nullptr;
    game::LoadFader* fader = nullptr;
    int framesAmiss = 0;
};

} // namespace playtest

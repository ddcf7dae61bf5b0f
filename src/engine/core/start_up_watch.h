#pragma once

#include "engine/core/single_instance.h"

#include <string>

namespace engine {

/// An exception that escapes a step ends that step only. But a game that loses a step of its start-up to a
/// broken asset would sit on its loading screen for ever, so that ends the program.
class StartUpWatch : public SingleInstance<StartUpWatch> {
public:
    /// From the game, once it can be played.
    static void Finish();
    static void NoteEscaped(const std::exception& error);

    /// Throws the first `AssetError` that escaped before `Finish`.
    void Check() const;

private:
    bool isFinished = false;
    std::string failure;
};

} // namespace engine

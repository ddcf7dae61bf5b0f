/*
 * Keeps the text of the first AssetError noted before Finish, for Check to throw; without a watch,
 * Finish and NoteEscaped do nothing.
 */
#include "engine/core/start_up_watch.h"

#include "engine/core/data.h"

namespace engine {

void StartUpWatch::Finish() {
    if (StartUpWatch* watch = FindInstance())
        watch->isFinished = true;
}

void StartUpWatch::NoteEscaped(const std::exception& error) {
    StartUpWatch* watch = FindInstance();
    if (watch && !watch->isFinished && watch->failure.empty() && dynamic_cast<const AssetError*>(&error))
        watch->failure = error.what();
}

void StartUpWatch::Check() const {
    // Nothing clears the failure, so later calls throw too.
    if (!failure.empty())
        throw AssetError(failure);
}

} // namespace engine

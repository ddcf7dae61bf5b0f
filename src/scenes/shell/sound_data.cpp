/*
 * Reads one sound; without a "volume" it plays at 1, without a "loop" it does not repeat.
 */
#include "scenes/shell/sound_data.h"

namespace game {

engine::AudioSourceDef ReadSound(const engine::Data& data, bool spatial) {
    return {.clip = data["clip"].Text(),
            .volume = data.Has("volume") ? data["volume"].Float() : 1,
            .loop = data.Has("loop") && data["loop"].Bool(),
            .spatial = spatial};
}

} // namespace game

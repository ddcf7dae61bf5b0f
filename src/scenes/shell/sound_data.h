#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/data.h"

#include <map>

namespace game {

/// From `{"clip": "ride", "volume": 0.8, "loop": true}`, of which only the clip is needed.
engine::AudioSourceDef ReadSound(const engine::Data& data, bool spatial);

/// From an object with such an entry for every value of `E`.
template <typename E>
std::map<E, engine::AudioSourceDef> ReadSounds(const engine::Data& data, bool spatial) {
    std::map<E, engine::AudioSourceDef> sounds;
    for (const E type : engine::EnumValues<E>())
        sounds[type] = ReadSound(data[std::string(engine::NameOf(type))], spatial);
    return sounds;
}

} // namespace game

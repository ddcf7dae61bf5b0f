#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

#include <map>
#include <vector>

namespace game {

/// The sounds of one object: an audio source on its node for each value of the enumeration `T`.
template <typename T>
class LocalAudioSystem : public engine::Component {
public:
    using Sounds = std::map<T, engine::AudioSourceDef>;

    explicit LocalAudioSystem(const Sounds& sounds) {
        for (const auto& [type, def] : sounds) {
            sourceCollection[type] = &GetNode().template Add<engine::AudioSource>(def);
            if (def.loop)
                LoopSounds.push_back(type);
        }
    }

    void PlaySound(T type, bool val, bool isLoop) {
        if (isLoop)
            PlayLoopSound(type, val);
        else if (val)
            GetSound(type).Play();
        else
            GetSound(type).Stop();
    }

    /// A loop that is switched off runs on muted, so that it comes back without a restart.
    void PlayLoopSound(T type, bool val) {
        engine::AudioSource& source = GetSound(type);
        if (val && !source.IsPlaying())
            source.Play();
        source.SetMuted(!val);
    }

    engine::AudioSource& GetSound(T type) const { return *sourceCollection.at(type); }

    virtual void PlaySoundSmooth(T /*type*/, bool /*val*/) {}
    virtual void OnReset() {}

protected:
    std::vector<T> LoopSounds;

private:
    std::map<T, engine::AudioSource*> sourceCollection;
};

} // namespace game

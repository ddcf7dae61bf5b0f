#include "engine/audio/audio_device.h"

#include "engine/core/data.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <map>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 512;
constexpr int channelCount = 64;
/// A gain covers this share of the way to its target in each sample: a time constant of 5 ms.
constexpr float glide = 1 / (0.005f * sampleRate);
constexpr int glideOutMilliseconds = 60;
constexpr float limiterCeiling = 0.95f;
constexpr float limiterRecovery = 1 / (0.2f * sampleRate);

std::string ClipPath(const std::string& clip) {
    return AssetPath("sounds/" + clip + ".wav");
}

[[noreturn]] void ThrowUnreadable(const std::string& clip) {
    throw AssetError(fmt::format("sounds/{}.wav: {}", clip, SDL_GetError()));
}

/// The game sets the target; the audio thread follows it.
struct Fader {
    void SetTarget(StereoGain gain) {
        target[0] = gain[0];
        target[1] = gain[1];
    }

    void Apply(float* samples, std::size_t count) {
        const StereoGain goal{target[0], target[1]};
        for (std::size_t i = 0; i < count; ++i) {
            current[i % 2] = Lerp(current[i % 2], goal[i % 2], glide);
            samples[i] *= current[i % 2];
        }
    }

    std::array<std::atomic<float>, 2> target{};
    StereoGain current{};
};

/// Ducks at once when a salvo would pass full scale, and comes back slowly.
struct Limiter {
    void Apply(float* samples, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            gain = Lerp(gain, 1.f, limiterRecovery / 2);
            if (std::abs(samples[i]) * gain > limiterCeiling)
                gain = limiterCeiling / std::abs(samples[i]);
            samples[i] *= gain;
        }
    }

    float gain = 1;
};

} // namespace

struct AudioDevice::State {
    struct Channel {
        Fader fader;
        std::uint32_t serial = 0;
    };

    Mix_Chunk* Chunk(const std::string& clip) {
        Mix_Chunk*& chunk = chunks[clip];
        if (!chunk)
            chunk = Mix_LoadWAV(ClipPath(clip).c_str());
        if (!chunk)
            ThrowUnreadable(clip);
        return chunk;
    }

    static void FadeChannel(int, void* stream, int bytes, void* fader) {
        static_cast<Fader*>(fader)->Apply(static_cast<float*>(stream), bytes / sizeof(float));
    }

    static void FinishMix(void* self, Uint8* stream, int bytes) {
        State& state = *static_cast<State*>(self);
        float* samples = reinterpret_cast<float*>(stream);
        state.master.Apply(samples, bytes / sizeof(float));
        state.limiter.Apply(samples, bytes / sizeof(float));
    }

    std::map<std::string, Mix_Chunk*> chunks;
    std::array<Channel, channelCount> channels;
    Fader master;
    Limiter limiter;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // Floats leave the sum room above full scale; SDL converts to whatever the card takes.
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) == 0)
            return std::unique_ptr<AudioDevice>(new AudioDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
    return nullptr;
}

AudioDevice::AudioDevice() : state(std::make_unique<State>()) {
    Mix_AllocateChannels(channelCount);
    Mix_SetPostMix(&State::FinishMix, state.get());
}

AudioDevice::~AudioDevice() {
    Mix_SetPostMix(nullptr, nullptr);
    for (const auto& [clip, chunk] : state->chunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Voice AudioDevice::Start(const std::string& clip, bool loop, StereoGain gain) {
    Mix_Chunk* chunk = state->Chunk(clip);
    const int index = Mix_GroupAvailable(-1);
    if (index < 0)
        return {};

    // The mixer drops a channel's effects when it ends, so the audio thread has let go of this fader.
    State::Channel& channel = state->channels[index];
    channel.fader.SetTarget(gain);
    channel.fader.current = loop ? StereoGain{} : gain;
    Mix_ExpireChannel(index, -1);
    Mix_RegisterEffect(index, &State::FadeChannel, nullptr, &channel.fader);
    Mix_PlayChannel(index, chunk, loop ? -1 : 0);
    return {index, ++channel.serial};
}

void AudioDevice::SetGain(Voice voice, StereoGain gain) {
    if (IsCurrent(voice))
        state->channels[voice.channel].fader.SetTarget(gain);
}

void AudioDevice::Stop(Voice voice) {
    if (!IsCurrent(voice))
        return;
    SetGain(voice, {0, 0});
    Mix_ExpireChannel(voice.channel, glideOutMilliseconds);
}

void AudioDevice::SetMasterGain(float gain) {
    state->master.SetTarget({gain, gain});
}

bool AudioDevice::IsCurrent(Voice voice) const {
    return voice.channel >= 0 && state->channels[voice.channel].serial == voice.serial;
}

double ReadClipLength(const std::string& clip) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(ClipPath(clip).c_str(), &format, &samples, &bytes))
        ThrowUnreadable(clip);
    SDL_FreeWAV(samples);
    return 8.0 * bytes / (SDL_AUDIO_BITSIZE(format.format) * format.channels * format.freq);
}

} // namespace engine

#include "engine/audio/audio_device.h"

#include "engine/audio/wav_file.h"
#include "engine/core/data.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>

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
/// A loop that lasts longer is music, and is played from the disk: a minute of it would take 20 MiB.
constexpr double longestLoadedLoop = 10;

std::string ClipFile(const std::string& clip) {
    return "sounds/" + clip + ".wav";
}

std::optional<WavFile> OpenIfMusic(const std::string& clip) {
    WavFile file(ClipFile(clip));
    if (file.Seconds() > longestLoadedLoop && file.IsStereo16Bit(sampleRate))
        return file;
    return std::nullopt;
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
        /// Takes the place of the silence that the mixer plays on this channel.
        std::optional<WavFile> music;
        std::uint32_t serial = 0;
    };

    Mix_Chunk* Chunk(const std::string& clip) {
        Mix_Chunk*& chunk = chunks[clip];
        if (!chunk)
            chunk = Mix_LoadWAV(AssetPath(ClipFile(clip)).c_str());
        if (!chunk)
            throw AssetError(fmt::format("{}: {}", ClipFile(clip), SDL_GetError()));
        return chunk;
    }

    static void FillChannel(int, void* stream, int bytes, void* self) {
        Channel& channel = *static_cast<Channel*>(self);
        const std::span samples(static_cast<float*>(stream), bytes / sizeof(float));
        if (channel.music)
            channel.music->ReadRound(samples);
        channel.fader.Apply(samples.data(), samples.size());
    }

    static void FinishMix(void* self, Uint8* stream, int bytes) {
        State& state = *static_cast<State*>(self);
        float* samples = reinterpret_cast<float*>(stream);
        state.master.Apply(samples, bytes / sizeof(float));
        state.limiter.Apply(samples, bytes / sizeof(float));
    }

    std::map<std::string, Mix_Chunk*> chunks;
    std::array<Uint8, 2 * bufferFrames * sizeof(float)> zeros{};
    Mix_Chunk silence{.abuf = zeros.data(), .alen = sizeof zeros, .volume = MIX_MAX_VOLUME};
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
    std::optional<WavFile> music = loop ? OpenIfMusic(clip) : std::nullopt;
    Mix_Chunk* chunk = music ? &state->silence : state->Chunk(clip);
    const int index = Mix_GroupAvailable(-1);
    if (index < 0)
        return {};

    // The mixer drops a channel's effects when it ends, so the audio thread has let go of this one.
    State::Channel& channel = state->channels[index];
    channel.music = std::move(music);
    channel.fader.SetTarget(gain);
    channel.fader.current = loop ? StereoGain{} : gain;
    Mix_ExpireChannel(index, -1);
    Mix_RegisterEffect(index, &State::FillChannel, nullptr, &channel);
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

void AudioDevice::SetPaused(bool paused) {
    constexpr int allChannels = -1;
    (paused ? Mix_Pause : Mix_Resume)(allChannels);
}

bool AudioDevice::IsCurrent(Voice voice) const {
    return voice.channel >= 0 && state->channels[voice.channel].serial == voice.serial;
}

double ReadClipLength(const std::string& clip) {
    return WavFile(ClipFile(clip)).Seconds();
}

} // namespace engine

/*
 * Keeps a list of playbacks and brings the device in line with it at each update: entries whose
 * source is gone or finished are stopped and dropped, new ones started, the others given their
 * current gain. A restart only queues an entry. Without a device the list stays empty, so Update
 * may use the device unchecked.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_source.h"

#include <cmath>

namespace engine {

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

bool AudioMixer::OpenDevice() {
    if (!device)
        device = AudioDevice::Open();
    SetVolume(volume);
    return device != nullptr;
}

void AudioMixer::SetVolume(float decibels) {
    volume = decibels;
    // Every 20 dB is a factor of ten: -20 gives 0.1. At -80 or below the gain is exactly 0.
    if (device)
        device->SetMasterGain(decibels <= silence ? 0 : std::pow(10.f, decibels / 20));
}

void AudioMixer::SetPaused(bool paused) {
    if (device)
        device->SetPaused(paused);
}

void AudioMixer::Update() {
    std::erase_if(playbacks, [&](const Playback& playback) {
        const bool isOver = !playback.source || !playback.source->IsPlaying();
        if (isOver)
            device->Stop(playback.voice);
        return isOver;
    });
    for (auto& [source, voice] : playbacks) {
        if (voice.channel < 0)
            voice = device->Start(source->Clip(), source->Loops(), source->Gain());
        else
            device->SetGain(voice, source->Gain());
    }
}

double AudioMixer::ClipLength(const std::string& clip) {
    if (!clipLengths.contains(clip))
        clipLengths.emplace(clip, ReadClipLength(clip));
    return clipLengths.at(clip);
}

void AudioMixer::Restart(AudioSource& source) {
    if (!device)
        return;
    // The old entry is orphaned, not erased, because its voice must still be stopped by the next
    // update.
    for (Playback& playback : playbacks)
        if (playback.source == &source)
            playback.source = nullptr;
    playbacks.push_back({&source, {}});
}

} // namespace engine

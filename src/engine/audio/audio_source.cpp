/*
 * Answers the two questions the mixer asks of a source: whether it still plays and how loud it is
 * in each ear. Playing is only an end time on the real-time clock, so a source ends on time
 * without a device too. One-shots skip the mixer's list and go straight to the device, with a gain
 * that is fixed at the start.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace engine {
namespace {

// In half view heights, so that what is heard follows what is seen at any zoom.
constexpr float fullVolumeDistance = 0.5f;
constexpr float silentDistance = 4;
constexpr float fullPanDistance = 2;
/// How much the far ear loses at full pan.
constexpr float panDepth = 0.6f;

} // namespace

// Clip() reads the member, so def has to stay declared before length.
AudioSource::AudioSource(AudioSourceDef def)
    : def(std::move(def)), length(AudioMixer::Instance().ClipLength(Clip())) {}

void AudioSource::Play() {
    if (!IsActive())
        return;
    endTime = def.loop ? infinity : Time::RealElapsed() + length;
    AudioMixer::Instance().Restart(*this);
}

bool AudioSource::IsPlaying() const {
    return Time::RealElapsed() < endTime;
}

StereoGain AudioSource::Gain() const {
    const float volume = muted ? 0 : def.volume;
    const Camera* camera = def.spatial ? Camera::Main() : nullptr;
    if (!camera)
        return {volume, volume};

    const Vec2 offset = (GetNode().Position() - camera->GetNode().Position()) / camera->orthographicSize;
    // Full up to 0.5, zero from 4 on. At 2.25 the nearness is 0.5, and squaring it leaves a
    // quarter of the volume.
    const float nearness = Clamp01((silentDistance - Length(offset)) / (silentDistance - fullVolumeDistance));
    const float gain = volume * nearness * nearness;
    const float pan = offset.x / fullPanDistance;
    // A source to the right weakens the left ear: at x = 1 the pan is 0.5 and the left keeps 0.7.
    return {gain * (1 - panDepth * Clamp01(pan)), gain * (1 - panDepth * Clamp01(-pan))};
}

void PlayOneShot(const std::string& clip, float volume) {
    if (AudioDevice* device = AudioMixer::Instance().device.get())
        device->Start(clip, false, {volume, volume});
}

} // namespace engine

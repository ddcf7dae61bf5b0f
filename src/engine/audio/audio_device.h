#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// Left and right.
using StereoGain = std::array<float, 2>;

/// A clip that was started on the device. It goes stale, harmlessly, when its channel is used again.
struct Voice {
    int channel = -1;
    std::uint32_t serial = 0;
};

/// The sound card. Every change of gain glides and the sum passes a limiter, so nothing clicks or clips.
class AudioDevice {
public:
    /// Null when there is none.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    /// The clip goes unheard when all channels are busy.
    Voice Start(const std::string& clip, bool loop, StereoGain gain);
    void SetGain(Voice voice, StereoGain gain);
    void Stop(Voice voice);
    void SetMasterGain(float gain);
    void SetPaused(bool paused);

private:
    struct State;

    AudioDevice();
    bool IsCurrent(Voice voice) const;

    std::unique_ptr<State> state;
};

/// The seconds that a clip lasts. Needs no device; throws an `AssetError` when the clip cannot be read.
double ReadClipLength(const std::string& clip);

} // namespace engine

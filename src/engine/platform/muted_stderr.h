#pragma once

namespace engine {

/// Silences the terminal while it lives. ALSA and Wayland print pages about devices that are merely absent
/// when SDL probes them, which would bury the one line that the player needs.
class MutedStderr {
public:
    MutedStderr();
    ~MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int original;
};

} // namespace engine

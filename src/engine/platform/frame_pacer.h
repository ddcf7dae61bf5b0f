#pragma once

namespace engine {

/// Turns the real time between two pictures into a whole number of logic frames.
class FramePacer {
public:
    /// Beyond this the game slows down, rather than fall ever further behind.
    static constexpr int mostFramesPerPicture = 5;

    int FramesFor(double elapsedSeconds);

private:
    /// Real time that no frame has covered yet, in frames; negative when the logic is ahead.
    double debt = 0;
};

} // namespace engine

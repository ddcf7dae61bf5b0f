#pragma once

#include <filesystem>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Saw, Pulse, Noise, Crackle };
enum class Filter { None, LowPass, BandPass, HighPass };

/// One oscillator with its pitch curve, filter and envelope. Times are in seconds, intervals in semitones.
struct Layer {
    Wave wave = Wave::Sine;
    double pitch = 0; ///< Hz; 0 follows the note. For `Crackle`, pops a second.
    double transpose = 0;
    double sweep = 0;        ///< The pitch starts this far off and homes in...
    double sweepTime = 0.05; ///< ...with this time constant.
    double slide = 0;        ///< Steady glide, per second.
    double vibrato = 0;
    double vibratoRate = 5.5;
    double width = 0.5; ///< Duty cycle of `Pulse`.
    double fm = 0;      ///< Depth of phase modulation; it fades with the envelope, as a struck bar mellows.
    double fmRatio = 2;

    Filter filter = Filter::None;
    double cutoff = 1000;
    double cutoffFrom = 0; ///< The cutoff starts here and homes in; 0 keeps it still.
    double cutoffTime = 0.1;
    double resonance = 0.7;

    double attack = 0.002;
    double decay = 0.2; ///< Time constant of the fall to `sustain`.
    double sustain = 0;
    double release = 0.03;
    double tremolo = 0;
    double tremoloRate = 10;

    double drive = 0;
    double gain = 1;
    double pan = 0;
    double echo = 0; ///< Share sent to the echo.
};

/// A layer sounding once.
struct Note {
    Layer layer;
    double start = 0;
    double duration = 0; ///< Until the release begins.
    double frequency = 440;
    double velocity = 1;
};

struct Recipe {
    double length = 0;
    bool loops = false;
    double loudness = -16; ///< dBFS of the loudest stretch.
    double echoTime = 0.11;
    double echoFeedback = 0.3;
    std::vector<Note> notes;
};

/// Reads a recipe in the format of assets/sounds/README.md. Throws an error that names the file and the line.
Recipe ReadRecipe(const std::filesystem::path& path);

} // namespace synth

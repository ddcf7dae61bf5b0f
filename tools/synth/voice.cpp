/*
 * Renders one note to mono samples, one sample at a time, from a layer's settings. The envelope is
 * worked out first because it also sets the depth of the frequency modulation. The oscillator's
 * output then passes through the filter, envelope, optional drive, tremolo and gain in that order.
 * Oscillator and filter carry state from sample to sample, so a note needs its own pair, run in
 * time order; the other curves depend on time alone. The same note and seed repeat the same noise.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double pi = std::numbers::pi;
// Staying below half the sample rate also keeps the filter's tangent finite and positive.
constexpr double highestFrequency = 0.45 * sampleRate;

double Fraction(double value) {
    return value - std::floor(value);
}

double Sine(double cycles) {
    return std::sin(2 * pi * cycles);
}

/// A sawtooth whose jump is rounded over two samples, so that high notes do not alias.
double Saw(double phase, double step) {
    // Distance to the nearest jump, in samples. At the jump rounding is 1, so both sides meet at 0
    // instead of leaping from 1 to -1.
    const double fromJump = std::min(phase, 1 - phase) / step;
    const double rounding = fromJump < 1 ? (1 - fromJump) * (1 - fromJump) : 0;
    return 2 * phase - 1 + (phase < 0.5 ? rounding : -rounding);
}

class Oscillator {
public:
    Oscillator(const Layer& layer, unsigned noiseSeed) : layer(layer), random(noiseSeed) {}

    double Next(double frequency, double envelope) {
        const double step = std::min(frequency, highestFrequency) / sampleRate;
        cycles += step;
        const double phase = Fraction(cycles + layer.fm * envelope * Sine(cycles * layer.fmRatio) / (2 * pi));
        switch (layer.wave) {
        case Wave::Sine: return Sine(phase);
        case Wave::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5);
        case Wave::Saw: return Saw(phase, step);
        // The slopes of the two saws cancel, leaving two levels that average zero: width 0.25
        // gives 1.5 for a quarter of the cycle and -0.5 for the rest.
        case Wave::Pulse: return Saw(phase, step) - Saw(Fraction(phase + layer.width), step);
        case Wave::Noise: return 2 * Chance() - 1;
        case Wave::Crackle:
            // A new pop starts about frequency times a second; between pops the level halves
            // roughly every 115 samples.
            pop = Chance() < step ? Chance() : pop * popDecay;
            return pop * (2 * Chance() - 1);
        }
        return 0;
    }

private:
    static constexpr double popDecay = 0.994;

    double Chance() { return static_cast<double>(random()) / std::mt19937::max(); }

    const Layer& layer;
    std::mt19937 random;
    double cycles = 0;
    double pop = 0;
};

/// Two trapezoidal integrators in a loop: stable however fast the cutoff moves.
class StateVariableFilter {
public:
    double Next(double input, Filter kind, double cutoff, double resonance) {
        if (kind == Filter::None)
            return input;
        const double gain = std::tan(pi * std::min(cutoff, highestFrequency) / sampleRate);
        const double damping = 1 / resonance;
        // Solves the feedback loop for the current sample, so no delay creeps in. Resonance must
        // not be zero.
        const double high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const double band = gain * high + bandState;
        const double low = gain * band + lowState;
        bandState = band + gain * high;
        lowState = low + gain * band;
        return kind == Filter::LowPass ? low : kind == Filter::BandPass ? band : high;
    }

private:
    double bandState = 0;
    double lowState = 0;
};

double Envelope(const Layer& layer, double time, double duration) {
    const double rise = std::min(time / layer.attack, 1.0);
    const double fall =
        std::lerp(layer.sustain, 1.0, std::exp(-std::max(time - layer.attack, 0.0) / layer.decay));
    // Reaches zero at duration plus release, exactly where RenderNote stops.
    const double release = 1 - std::clamp((time - duration) / layer.release, 0.0, 1.0);
    return rise * fall * release * release;
}

double Bend(const Layer& layer, double time) {
    // In semitones: RenderNote divides by 12, so 12 doubles the frequency.
    return layer.transpose + layer.sweep * std::exp(-time / layer.sweepTime) + layer.slide * time +
           layer.vibrato * Sine(layer.vibratoRate * time);
}

double Cutoff(const Layer& layer, double time) {
    if (layer.cutoffFrom == 0)
        return layer.cutoff;
    // Glides by ratio, not difference: from 4000 to 1000, it has reached about 1665 after one
    // cutoffTime.
    return layer.cutoff * std::pow(layer.cutoffFrom / layer.cutoff, std::exp(-time / layer.cutoffTime));
}

} // namespace

std::vector<double> RenderNote(const Note& note, unsigned noiseSeed) {
    const Layer& layer = note.layer;
    const double frequency = layer.pitch > 0 ? layer.pitch : note.frequency;
    Oscillator oscillator(layer, noiseSeed);
    StateVariableFilter filter;

    std::vector<double> samples(std::lround((note.duration + layer.release) * sampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double envelope = Envelope(layer, time, note.duration);
        double sample = oscillator.Next(frequency * std::exp2(Bend(layer, time) / 12), envelope);
        sample = envelope * filter.Next(sample, layer.filter, Cutoff(layer, time), layer.resonance);
        // Driving after the envelope makes loud parts distort more than the tail.
        if (layer.drive > 0)
            sample = std::tanh(sample * layer.drive);
        const double tremolo = 1 - layer.tremolo * (0.5 + 0.5 * Sine(layer.tremoloRate * time));
        samples[i] = sample * tremolo * layer.gain * note.velocity;
    }
    return samples;
}

} // namespace synth

#include "mixdown.h"

#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double ringOutTime = 4; // Releases and echoes have died by then.
constexpr double fadeOutTime = 0.04;
constexpr double loudnessWindow = 0.1;
constexpr double ceiling = 0.89; // -1 dBFS

size_t Samples(double seconds) {
    return std::max(1L, std::lround(seconds * sampleRate));
}

/// How far a one-pole low-pass at `frequency` moves towards its input in one sample.
double Smoothing(double frequency) {
    return 1 - std::exp(-2 * std::numbers::pi * frequency / sampleRate);
}

void AddNote(const Note& note, unsigned noiseSeed, Signal& dry, std::vector<double>& echoSend) {
    const double angle = (note.layer.pan + 1) * std::numbers::pi / 4;
    const StereoSample spread{std::cos(angle), std::sin(angle)};
    size_t at = std::lround(note.start * sampleRate);
    for (const double sample : RenderNote(note, noiseSeed)) {
        if (at >= dry.size())
            break;
        dry[at][0] += sample * spread[0];
        dry[at][1] += sample * spread[1];
        echoSend[at++] += sample * note.layer.echo;
    }
}

/// Repeats bounce from left to right, each duller than the last.
void AddEcho(const Recipe& recipe, const std::vector<double>& send, Signal& mix) {
    const size_t delay = Samples(recipe.echoTime);
    const double dulling = Smoothing(3200);
    Signal wet(mix.size());
    for (size_t i = delay; i < mix.size(); ++i) {
        const StereoSample& earlier = wet[i - delay];
        const StereoSample input{send[i - delay] + earlier[1] * recipe.echoFeedback,
                                 earlier[0] * recipe.echoFeedback};
        for (const int side : {0, 1}) {
            wet[i][side] = std::lerp(wet[i - 1][side], input[side], dulling);
            mix[i][side] += wet[i][side];
        }
    }
}

/// Removes the offset and the rumble that no speaker plays but that eats headroom.
void CutRumble(Signal& mix) {
    const double smoothing = Smoothing(28);
    StereoSample rumble{};
    for (StereoSample& sample : mix) {
        for (const int side : {0, 1}) {
            rumble[side] = std::lerp(rumble[side], sample[side], smoothing);
            sample[side] -= rumble[side];
        }
    }
}

/// What rings past the end of a loop sounds under its start, exactly as if it had been playing for ever.
void WrapAround(Signal& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i)
        for (const int side : {0, 1})
            mix[i % length][side] += mix[i][side];
}

void FadeOut(Signal& mix) {
    const size_t fade = std::min(Samples(fadeOutTime), mix.size());
    for (size_t i = 0; i < fade; ++i)
        for (double& value : mix[mix.size() - 1 - i])
            value *= static_cast<double>(i) / fade;
}

double LoudestRms(const Signal& mix) {
    const size_t window = Samples(loudnessWindow);
    const auto power = [&](size_t i) { return (mix[i][0] * mix[i][0] + mix[i][1] * mix[i][1]) / 2; };
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        energy += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, energy);
    }
    return std::sqrt(loudest / window);
}

/// Leaves all below the knee alone and bends the rest towards the ceiling.
double SoftLimit(double value) {
    constexpr double knee = 0.6;
    const double excess = std::abs(value) - knee;
    return excess <= 0 ? value
                       : std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), value);
}

void SetLoudness(Signal& mix, double decibels) {
    const double rms = LoudestRms(mix);
    if (rms == 0)
        return;
    const double gain = std::pow(10, decibels / 20) / rms;
    for (StereoSample& sample : mix)
        for (double& value : sample)
            value = SoftLimit(value * gain);
}

} // namespace

Signal MixDown(const Recipe& recipe) {
    const size_t length = Samples(recipe.length);
    Signal mix(length + (recipe.loops ? Samples(ringOutTime) : 0));
    std::vector<double> echoSend(mix.size());
    unsigned noiseSeed = 0;
    for (const Note& note : recipe.notes)
        AddNote(note, ++noiseSeed, mix, echoSend);

    AddEcho(recipe, echoSend, mix);
    CutRumble(mix);
    if (recipe.loops)
        WrapAround(mix, length);
    else
        FadeOut(mix);
    mix.resize(length);
    SetLoudness(mix, recipe.loudness);
    return mix;
}

} // namespace synth

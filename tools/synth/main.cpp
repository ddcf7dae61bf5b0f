// The build-time synthesiser: turns one text recipe into a WAV file.

#include "mixdown.h"
#include "recipe.h"
#include "voice.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

// Writes a 16-bit stereo PCM file: the RIFF header, the format chunk, then the samples.
void WriteWav(const synth::Signal& signal, const std::filesystem::path& path) {
    constexpr uint32_t pcmFormat = 1;
    constexpr uint32_t channels = 2;
    constexpr uint32_t frameBytes = channels * sizeof(int16_t);
    constexpr uint32_t formatBytes = 16;
    // What the RIFF size counts besides the samples: 4 bytes for WAVE, 8 + 16 for the format chunk
    // and 8 for the head of the data chunk. Ten frames make 40 data bytes and a size of 76.
    constexpr uint32_t headerBytes = 36;
    const uint32_t dataBytes = signal.size() * frameBytes;

    std::ofstream file(path, std::ios::binary);
    const auto littleEndian = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.put(static_cast<char>(value >> (8 * i)));
    };
    file << "RIFF";
    littleEndian(headerBytes + dataBytes, 4);
    file << "WAVEfmt ";
    littleEndian(formatBytes, 4);
    littleEndian(pcmFormat, 2);
    littleEndian(channels, 2);
    littleEndian(synth::sampleRate, 4);
    littleEndian(synth::sampleRate * frameBytes, 4);
    littleEndian(frameBytes, 2);
    littleEndian(8 * sizeof(int16_t), 2);
    file << "data";
    littleEndian(dataBytes, 4);
    // `MixDown` stays within 0.89, so values reach at most 29163 and fit 16 bits.
    for (const synth::StereoSample& sample : signal)
        for (const double value : sample)
            littleEndian(std::lround(value * INT16_MAX), 2);

    // A file that could not be opened is noticed here too, since the stream stays failed.
    if (!file.flush())
        throw std::runtime_error(path.string() + ": cannot be written");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: synth RECIPE.sound OUT.wav\n";
        return 2;
    }
    try {
        // The mix is complete before the file is opened, so a bad recipe leaves an earlier output
        // alone.
        WriteWav(synth::MixDown(synth::ReadRecipe(argv[1])), argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

/*
 * Finds the format and the samples of a WAV file by walking its chunks, then streams the samples
 * from disk in a loop. The constructor leaves the stream at the first sample, and ReadRound
 * carries on from wherever the last call stopped, so the stream position and bytesRead must move
 * together.
 */
#include "engine/audio/wav_file.h"

#include "engine/core/data.h"

#include <array>
#include <bit>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie");

constexpr float fullScale = 32768;

struct ChunkHeader {
    bool Is(std::string_view name) const { return name == std::string_view(id.data(), id.size()); }

    std::array<char, 4> id;
    std::uint32_t bytes;
};

} // namespace

// A read past the end fails the stream, which ends the constructor's search.
template <typename T>
T WavFile::Read() {
    T value{};
    file.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

WavFile::WavFile(const std::string& assetPath) : file(AssetPath(assetPath), std::ios::binary) {
    // The file opens with a header of the same shape as a chunk's, followed by the word WAVE.
    const bool isRiff = Read<ChunkHeader>().Is("RIFF");
    file.ignore(std::string_view("WAVE").size());
    while (isRiff && file) {
        const auto chunk = Read<ChunkHeader>();
        const std::streamoff start = file.tellg();
        if (chunk.Is("fmt "))
            format = Read<Format>();
        // Samples count only once a format with a byte rate is known, so Seconds never divides by
        // zero.
        if (chunk.Is("data") && format.bytesPerSecond > 0) {
            dataStart = start;
            dataBytes = chunk.bytes;
            return;
        }
        // Chunks are padded to an even length.
        file.seekg(start + chunk.bytes + chunk.bytes % 2);
    }
    throw AssetError(assetPath + ": cannot be read as a WAV file");
}

bool WavFile::IsStereo16Bit(int sampleRate) const {
    return format.channels == 2 && format.bitsPerSample == 16 &&
           static_cast<int>(format.sampleRate) == sampleRate;
}

void WavFile::ReadRound(std::span<float> samples) {
    for (float& sample : samples) {
        if (bytesRead >= dataBytes) {
            file.seekg(dataStart);
            bytesRead = 0;
        }
        // Maps -32768 to -1 and 32767 to just below 1.
        sample = Read<std::int16_t>() / fullScale;
        bytesRead += sizeof(std::int16_t);
    }
}

} // namespace engine

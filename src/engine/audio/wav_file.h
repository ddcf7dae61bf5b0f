#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace engine {

/// An uncompressed WAV file whose samples stay on disk until they are asked for.
class WavFile {
public:
    /// Throws an `AssetError`.
    explicit WavFile(const std::string& assetPath);

    double Seconds() const { return static_cast<double>(dataBytes) / format.bytesPerSecond; }
    bool IsStereo16Bit(int sampleRate) const;

    /// The next 16-bit samples; after the last comes the first again.
    void ReadRound(std::span<float> samples);

private:
    /// As it lies in the file.
    struct Format {
        std::uint16_t encoding;
        std::uint16_t channels;
        std::uint32_t sampleRate;
        std::uint32_t bytesPerSecond;
        std::uint16_t bytesPerFrame;
        std::uint16_t bitsPerSample;
    };

    template <typename T>
    T Read();

    std::ifstream file;
    Format format{};
    std::streamoff dataStart = 0;
    std::uint32_t dataBytes = 0;
    std::uint32_t bytesRead = 0;
};

} // namespace engine

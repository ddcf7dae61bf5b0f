/*
 * Checks audio in two ways. Mixer sources run on simulated time, so their playing state and stereo
 * gain can be read without a sound card. The sound assets are also read as raw 16-bit samples,
 * past a 44-byte header, and compared with what WavFile returns or with limits on loudness and on
 * the jump at the loop point.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav_file.h"
#include "engine/core/data.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

using Audio = test::EngineTest;

TEST_F(Audio, SourcesKeepTimeWithoutADevice) {
    Node& node = SceneRoot().AddChild("car");
    auto& shot = node.Add<AudioSource>(AudioSourceDef{.clip = "fire"});
    auto& motor = node.Add<AudioSource>(AudioSourceDef{.clip = "ride", .loop = true});
    shot.Play();
    motor.Play();
    // The two runs straddle the clip's end: 0.05 s before it the source must still play, 0.05 s
    // after it no more.
    RunSeconds(AudioMixer::Instance().ClipLength("fire") - 0.05);
    EXPECT_TRUE(shot.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(shot.IsPlaying());
    RunSeconds(3);
    EXPECT_TRUE(motor.IsPlaying());
    node.SetActive(false);
    EXPECT_FALSE(motor.IsPlaying());
    EXPECT_THROW(AudioMixer::Instance().ClipLength("no_such_clip"), AssetError);
}

TEST_F(Audio, SpatialSourcesFadeAndPan) {
    SceneRoot().AddChild("camera").Add<Camera>(15.f);
    Node& node = SceneRoot().AddChild("car");
    const auto& source = node.Add<AudioSource>(AudioSourceDef{.clip = "fire", .spatial = true});
    EXPECT_EQ(source.Gain(), (StereoGain{1, 1}));
    // The car now stands at positive x, so channel 0 must be the quieter one. Channel 1 must drop
    // below 1 too, because distance fades both.
    node.SetPosition({25, 0});
    EXPECT_LT(source.Gain()[0], source.Gain()[1]);
    EXPECT_LT(source.Gain()[1], 1);
    node.SetPosition({0, 100});
    EXPECT_EQ(source.Gain(), (StereoGain{0, 0}));
}

TEST_F(Audio, AFileIsReadRoundWithoutASeam) {
    constexpr std::size_t headerBytes = 44;
    const std::string bytes = ReadAsset("sounds/ride.wav").substr(headerBytes);
    std::vector<std::int16_t> stored(bytes.size() / 2);
    std::memcpy(stored.data(), bytes.data(), bytes.size());

    // The extra 1000 samples force the reader past the end of the data, where sample stored.size()
    // must be stored[0] again.
    std::vector<float> read(stored.size() + 1000);
    WavFile("sounds/ride.wav").ReadRound(read);
    // A 16-bit value divided by 32768 fits a float exactly, so the comparison needs no tolerance.
    for (std::size_t i = 0; i < read.size(); ++i)
        ASSERT_EQ(read[i] * 32768, stored[i % stored.size()]) << i;
    EXPECT_THROW(WavFile("data/tuning.json"), AssetError);
}

TEST_F(Audio, NoClipClipsOrClicksAtItsEnds) {
    constexpr std::size_t headerBytes = 44;
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath("sounds"))) {
        const std::string name = entry.path().filename();
        SCOPED_TRACE(name);
        const std::string bytes = ReadAsset("sounds/" + name).substr(headerBytes);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), bytes.size());

        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negating lowest promotes it to int, so even -32768 does not overflow.
        EXPECT_LT(std::max<int>(highest, -lowest), 30000);
        EXPECT_GT(highest, 1000);
        // The step from the last sample back to the first is no steeper than the wave that leads up to it.
        int steepest = 0;
        // Left and right samples alternate, so the previous sample of the same channel lies two
        // back. The last 400 samples are 200 per channel.
        for (std::size_t i = samples.size() - 400; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 2]));
        for (const int side : {0, 1})
            EXPECT_NEAR(samples[side], samples[samples.size() - 2 + side], steepest + 30);
    }
    EXPECT_GE(AudioMixer::Instance().ClipLength("music_menu"), 30);
    EXPECT_GE(AudioMixer::Instance().ClipLength("music_match"), 30);
}

} // namespace

} // namespace engine

// The game's content: the synthesised sounds the build writes, through the clip documents that
// name them, and the mixer the audio layer routes through.

#include "../support/EngineFixture.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioTypes.h"

#include <algorithm>
#include <cmath>

using namespace Fernix::Platform;

namespace {

// Registers the audio types before a test loads anything, then points Resources at the built
// content, so the tests below read the real files and not fixtures.
class GeneratedSoundsTest : public Testing::EngineFixture {
protected:
    GeneratedSoundsTest() {
        RegisterAudioTypes();
        Resources::SetRoot(FERNIX_CONTENT_DIR);
    }
};

// Takes the largest magnitude over the samples of all channels together. Empty data gives 0.
float Peak(const AudioSampleData& data) {
    float peak = 0;
    for (const float value : data.samples)
        peak = std::max(peak, std::abs(value));
    return peak;
}

// The step from the last frame back to the first, and the largest step between neighbouring
// frames within 20 ms either side of that seam.
struct Seam {
    // Size of the jump heard when the loop restarts.
    float wrap = 0;
    // The largest ordinary step around the seam, which serves as the yardstick for the jump.
    float nearby = 0;
};
// Measures one channel of interleaved data. The data must hold at least one window of frames,
// because the loop start is an unsigned subtraction.
Seam SeamOf(const AudioSampleData& data, int channel) {
    const std::size_t frames = data.Frames();
    // The modulo lets an index run past the end, so the frames after the seam are read from the
    // start of the clip.
    const auto at = [&](std::size_t frame) {
        return data.samples[(frame % frames) * static_cast<std::size_t>(data.channels) +
                            static_cast<std::size_t>(channel)];
    };
    // One fiftieth of a second is 20 ms, for example 960 frames at 48000 Hz.
    const auto window = static_cast<std::size_t>(data.frequency / 50);
    Seam seam{std::abs(at(0) - at(frames - 1))};
    // The step that starts at the last frame is the seam itself and is left out. Counting it would
    // make nearby at least as large as wrap, and the comparison could not fail.
    for (std::size_t frame = frames - window; frame < frames + window; ++frame)
        if (frame != frames - 1) seam.nearby = std::max(seam.nearby, std::abs(at(frame + 1) - at(frame)));
    return seam;
}

} // namespace

// Looping sounds are judged by their seam. The others must start and end on a sample of exactly
// zero, so that they neither click when started nor when they run out.
TEST_F(GeneratedSoundsTest, EverySoundLoadsAndIsCleanAtItsEdges) {
    const struct {
        const char* name;
        // Allowed length in seconds, both ends included.
        float shortest, longest;
        bool loops;
    } sounds[] = {{"Background", 8, 16, true},       {"Rolling", 1, 4, true},
                  {"Crash", 0.5f, 2, false},         {"StreakGained", 0.2f, 1.5f, false},
                  {"StreakLost", 0.2f, 1.5f, false}, {"Score", 0.1f, 1, false},
                  {"Coin", 0.1f, 1, false},          {"Unlock", 0.5f, 3, false},
                  {"Ticker", 0.01f, 0.2f, false},    {"Shrink", 0.1f, 1, false},
                  {"Beep", 0.05f, 0.5f, false}};
    for (const auto& sound : sounds) {
        SCOPED_TRACE(sound.name);
        auto* clip = Resources::Load<AudioClip>(std::string("sounds/") + sound.name);
        // These two checks abort the test instead of just recording a failure, because the code
        // below dereferences the clip and its data.
        ASSERT_NE(clip, nullptr);
        ASSERT_TRUE(clip->LoadAudioData()) << "missing from " << AudioClip::SoundFolder();
        EXPECT_EQ(clip->Name(), sound.name);
        EXPECT_GE(clip->Length(), sound.shortest);
        EXPECT_LE(clip->Length(), sound.longest);
        const AudioSampleData& data = *clip->Data();
        EXPECT_GT(Peak(data), 0.2f) << "audible";
        EXPECT_LT(Peak(data), 0.9f) << "headroom, no clipping";
        for (int channel = 0; channel < data.channels; ++channel) {
            if (sound.loops) {
                const Seam seam = SeamOf(data, channel);
                EXPECT_LE(seam.wrap, seam.nearby) << "the loop's seam is no sharper than the sound around it";
            } else {
                // Samples are interleaved, so the first frame is samples 0 to channels - 1.
                EXPECT_EQ(data.samples[static_cast<std::size_t>(channel)], 0.0f) << "starts in silence";
                // Counts back into the last frame: in stereo, channel 0 is at size - 2 and channel
                // 1 at size - 1.
                EXPECT_EQ(
                    data.samples[data.samples.size() - static_cast<std::size_t>(data.channels - channel)],
                    0.0f)
                    << "ends in silence";
            }
        }
    }
    // Loading must also be silent in the log, so a warning about a sound fails the test even if
    // its samples pass.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GeneratedSoundsTest, TheDefaultMixerHasTheMusicAndEffectsGroupsAndTheirVolumes) {
    auto* mixer = Resources::Load<AudioMixer>("sounds/DefaultAudioMixer");
    ASSERT_NE(mixer, nullptr);
    // Emptiness is checked first because the lines below index the first match.
    ASSERT_FALSE(mixer->FindMatchingGroups("Music").empty());
    ASSERT_FALSE(mixer->FindMatchingGroups("SFX").empty());
    EXPECT_EQ(mixer->FindMatchingGroups("Music")[0]->Path(), "Master/Music");
    EXPECT_EQ(mixer->FindMatchingGroups("SFX")[0]->Path(), "Master/SFX");
    // SetFloat returns whether the exposed name was found. Reading the groups afterwards proves
    // that each name is wired to the right one.
    EXPECT_TRUE(mixer->SetFloat("music_vol", -9.5f));
    EXPECT_TRUE(mixer->SetFloat("sfx_vol", -80));
    EXPECT_FLOAT_EQ(mixer->FindGroup("Music")->Volume(), -9.5f);
    // Exact equality holds because -80 dB counts as full silence, not as a very small gain.
    EXPECT_EQ(mixer->FindGroup("SFX")->Gain(), 0.0f);
    EXPECT_TRUE(log.Lines().empty());
}

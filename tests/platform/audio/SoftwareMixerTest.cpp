/*
 * Checks the mixing of voices into interleaved stereo floats, first through MixVoices with voices
 * written by hand, then through AudioModel::MixInto with real sources. Helpers generate known
 * sines, mix them into a zeroed buffer, split the result into sides and measure its peak or
 * frequency. MixVoices adds to its output buffer, so a caller that wants only the new sound has to
 * clear it first. The hand-written voices list, after their first number, the sample data, start
 * position in clip frames, gain, pitch and loop flag.
 */
#include "AudioFixture.h"

#include "platform/audio/AudioModel.h"
#include "platform/audio/SoftwareMixer.h"

#include <algorithm>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::AudioFixture;

namespace {

constexpr int outputRate = 48000;

// Builds interleaved samples with the left side at full amplitude and the right at -0.5, so a swap
// or blend of the sides shows in the peaks.
std::shared_ptr<const AudioSampleData> Sine(float hertz, float seconds, int frequency = outputRate, int channels = 1) {
    auto data = std::make_shared<AudioSampleData>();
    data->channels = channels;
    data->frequency = frequency;
    const auto frames = static_cast<int>(seconds * frequency);
    for (int i = 0; i < frames; ++i)
        for (int channel = 0; channel < channels; ++channel)
            data->samples.push_back((channel == 0 ? 1.0f : -0.5f) *
                                    std::sin(2.0f * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / frequency));
    return data;
}

struct Mixed {
    std::vector<float> stereo;
    // Picks every second sample, starting at 0 for left and 1 for right.
    std::vector<float> Channel(int channel) const {
        std::vector<float> values;
        for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2) values.push_back(stereo[i]);
        return values;
    }
};

// Starts from silence, so what comes back is the voices' contribution alone.
Mixed Mix(const std::vector<AudioVoice>& voices, int frames) {
    Mixed mixed{std::vector<float>(2 * static_cast<std::size_t>(frames), 0.0f)};
    MixVoices(voices, mixed.stereo.data(), frames, outputRate);
    return mixed;
}

float Peak(const std::vector<float>& values) {
    float peak = 0;
    for (const float value : values) peak = std::max(peak, std::abs(value));
    return peak;
}

// Rising zero crossings per second: the frequency of a sine.
float Hertz(const std::vector<float>& values) {
    int crossings = 0;
    // A crossing needs a negative sample followed by one at or above zero, so a sine that starts
    // at zero does not count its first sample.
    for (std::size_t i = 1; i < values.size(); ++i) crossings += values[i - 1] < 0 && values[i] >= 0;
    return static_cast<float>(crossings) * outputRate / static_cast<float>(values.size());
}

} // namespace

TEST(SoftwareMixer, GainScalesAndVoicesSum) {
    const auto sine = Sine(1000, 0.1f);
    // At 1000 Hz and 48000 samples per second a cycle is 48 samples and the crest falls exactly on
    // sample 12, so the peak shows the true amplitude.
    EXPECT_NEAR(Peak(Mix({{1, sine, 0, 0.5f}}, 4800).Channel(0)), 0.5f, 1e-3f);
    EXPECT_NEAR(Peak(Mix({{1, sine, 0, 0.5f}}, 4800).Channel(1)), 0.5f, 1e-3f) << "mono goes to both sides";
    // Both voices play the same sine from the same position, so their gains add: 0.5 + 0.25.
    EXPECT_NEAR(Peak(Mix({{1, sine, 0, 0.5f}, {2, sine, 0, 0.25f}}, 4800).Channel(0)), 0.75f, 1e-3f);
    // A voice with zero gain and a voice without data both add nothing, and the missing data
    // raises no error.
    EXPECT_EQ(Peak(Mix({{1, sine, 0, 0.0f}, {2, nullptr, 0, 1.0f}}, 4800).stereo), 0.0f);

    // Adds to what is there.
    std::vector<float> out(2, 0.25f);
    const AudioVoice constant{1, std::make_shared<AudioSampleData>(AudioSampleData{1, outputRate, {0.5f, 0.5f}}), 0, 1};
    MixVoices({&constant, 1}, out.data(), 1, outputRate);
    EXPECT_EQ(out, (std::vector<float>{0.75f, 0.75f}));
}

TEST(SoftwareMixer, StereoKeepsItsSidesApart) {
    const Mixed mixed = Mix({{1, Sine(500, 0.1f, outputRate, 2), 0, 1.0f}}, 4800);
    EXPECT_NEAR(Peak(mixed.Channel(0)), 1.0f, 1e-3f);
    EXPECT_NEAR(Peak(mixed.Channel(1)), 0.5f, 1e-3f);
}

// The heard frequency is 1000 Hz times the pitch, whatever the clip's own rate. The playhead moves
// pitch * clip rate / output rate clip frames per output frame, for example 1.5 * 22050 / 48000,
// about 0.69.
TEST(SoftwareMixer, ResamplesByPitchAndClipRate) {
    const struct {
        int clipRate;
        float pitch;
        float hertz;
    } cases[] = {{outputRate, 1, 1000}, {outputRate, 2, 2000}, {outputRate, 0.5f, 500},
                 {24000, 1, 1000},      {22050, 1.5f, 1500},    {96000, 1, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clipRate << " Hz clip at pitch " << c.pitch);
        const Mixed mixed = Mix({{1, Sine(1000, 1.0f, c.clipRate), 0, 1.0f, c.pitch, true}}, outputRate / 2);
        // Over half a second one crossing is worth 2 Hz, so the tolerance of 4 allows for two
        // crossings lost at the edges.
        EXPECT_NEAR(Hertz(mixed.Channel(0)), c.hertz, 4.0f);
        EXPECT_NEAR(Peak(mixed.Channel(0)), 1.0f, 0.01f);
    }
}

TEST(SoftwareMixer, StartsAtThePositionAndEndsOrWrapsAtTheClipEnd) {
    auto ramp = std::make_shared<AudioSampleData>(AudioSampleData{1, outputRate, {0.1f, 0.2f, 0.3f, 0.4f}});
    const auto left = [&](AudioVoice voice, int frames) { return Mix({voice}, frames).Channel(0); };
    // From position 1 three samples remain, and the rest of the buffer stays silent.
    const std::vector<float> once = left({1, ramp, 1, 1}, 5);
    EXPECT_EQ(once, (std::vector<float>{0.2f, 0.3f, 0.4f, 0, 0}));
    const std::vector<float> looped = left({1, ramp, 2, 1, 1, true}, 5);
    EXPECT_EQ(looped, (std::vector<float>{0.3f, 0.4f, 0.1f, 0.2f, 0.3f}));
    // A position between two samples is interpolated linearly: at 0.5 the value is halfway from
    // 0.1 to 0.2, and one frame later, at 1.5, halfway from 0.2 to 0.3.
    const std::vector<float> between = left({1, ramp, 0.5, 1}, 2);
    EXPECT_NEAR(between[0], 0.15f, 1e-6f);
    EXPECT_NEAR(between[1], 0.25f, 1e-6f);
    // At pitch 0 the mixer writes nothing. Repeating the sample under the playhead would put a
    // constant offset into the output.
    EXPECT_EQ(Peak(left({1, ramp, 0, 1, 0}, 3)), 0.0f) << "a frozen playhead is silent";
}

TEST(SoftwareMixer, RefusesImpossibleRequests) {
    float out[2] = {};
    EXPECT_THROW(MixVoices({}, out, -1, outputRate), std::invalid_argument);
    EXPECT_THROW(MixVoices({}, out, 1, 0), std::invalid_argument);
    EXPECT_THROW(MixVoices({}, nullptr, 1, outputRate), std::invalid_argument);
    // A null buffer is accepted when no frames are requested, since nothing is written.
    EXPECT_NO_THROW(MixVoices({}, nullptr, 0, outputRate));
}

namespace {
class AudioModelMixTest : public AudioFixture {};
} // namespace

TEST_F(AudioModelMixTest, TheModelMixesWhatIsPlayingWhereItIs) {
    AudioSource* music = Source(Tone(1.0f, 1000, 1.0f, outputRate), "Music");
    music->SetVolume(0.5f);
    music->SetLoop(true);
    music->Play();
    // This source has no clip of its own. Its one-shot must reach the mix all the same.
    AudioSource* effects = Source(nullptr, "Effects");
    // 0.05 s at 48000 Hz is 2400 frames, exactly the first half of the buffer mixed below.
    effects->PlayOneShot(Tone(0.05f, 1000, 1.0f, outputRate), 0.5f);
    std::vector<float> out(2 * 4800, 0.0f);
    AudioModel::MixInto(out.data(), 4800, outputRate);
    Mixed mixed{out};
    const std::vector<float> left = mixed.Channel(0);
    EXPECT_NEAR(Peak({left.begin(), left.begin() + 2400}), 1.0f, 1e-3f) << "the one-shot and the music in phase";
    EXPECT_NEAR(Peak({left.begin() + 2400, left.end()}), 0.5f, 1e-3f) << "the one-shot is over";

    // A quarter of a 48-frame cycle in, plus a quarter second of whole cycles: the crest.
    music->SetTimeSamples(12);
    // A quarter second is 250 whole cycles, so the phase is kept. It also outlasts the one-shot,
    // which leaves only the music at gain 0.5.
    Frames(1, 0.25f);
    // Clears the earlier mix so that it cannot count towards the sample checked next.
    std::fill(out.begin(), out.end(), 0.0f);
    AudioModel::MixInto(out.data(), 1, outputRate);
    EXPECT_NEAR(out[0], 0.5f, 1e-4f) << "mixing starts at the play position";
}

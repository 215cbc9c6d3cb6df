#include "desktop/audio/VoiceFollower.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Fernix::Desktop;
using Fernix::Platform::AudioSampleData;
using Fernix::Platform::AudioVoice;

namespace {

constexpr int kRate = 1000;

// A mono ramp: frame i sounds i / 1000, so a mixed value tells the position it came from.
std::shared_ptr<const AudioSampleData> Ramp(int frames) {
    auto data = std::make_shared<AudioSampleData>();
    data->channels = 1;
    data->frequency = kRate;
    for (int i = 0; i < frames; ++i)
        data->samples.push_back(static_cast<float>(i) / 1000.0f);
    return data;
}

AudioVoice Voice(std::uint64_t id, std::shared_ptr<const AudioSampleData> data, double position,
                 bool loop = false) {
    return {id, std::move(data), position, 1.0f, 1.0f, loop};
}

// The left channel of the next `frames` frames, as positions in the ramp.
std::vector<int> Mixed(VoiceFollower& follower, int frames) {
    std::vector<float> stereo(static_cast<std::size_t>(2 * frames), 0.0f);
    follower.Mix(stereo.data(), frames, kRate);
    std::vector<int> positions;
    for (int i = 0; i < frames; ++i)
        positions.push_back(static_cast<int>(std::lround(stereo[2 * i] * 1000.0f)));
    return positions;
}

TEST(VoiceFollower, ANewVoiceStartsWhereTheGameSaysAndThenKeepsItsOwnClock) {
    const auto ramp = Ramp(500);
    VoiceFollower follower;
    follower.Follow({Voice(1, ramp, 100)});
    EXPECT_EQ(Mixed(follower, 3), (std::vector{100, 101, 102}));
    // The game's frame clock has run a little ahead of the card's buffers: no skip.
    follower.Follow({Voice(1, ramp, 110)});
    EXPECT_EQ(Mixed(follower, 3), (std::vector{103, 104, 105}));
}

// The game has already moved a voice started in its frame on by that frame; the card must still
// play it from where it started, a seek included, and a known voice is not moved back.
TEST(VoiceFollower, AVoiceStartedInAFrameIsHeardFromWhereItStarted) {
    const auto ramp = Ramp(500);
    VoiceFollower follower;
    follower.Follow({Voice(1, ramp, 13), Voice(2, ramp, 213)}, 0.013);
    std::vector<float> stereo(2, 0.0f);
    follower.Mix(stereo.data(), 1, kRate);
    EXPECT_EQ(std::lround(stereo[0] * 1000.0f), 0 + 200); // both from where they started
    follower.Follow({Voice(1, ramp, 14), Voice(2, ramp, 214), Voice(3, ramp, 5)}, 0.013);
    EXPECT_EQ(Mixed(follower, 1), (std::vector{1 + 201 + 0})); // a voice can't start before its clip
}

TEST(VoiceFollower, AJumpFurtherThanTheToleranceIsTheGamesSeek) {
    const auto ramp = Ramp(1000);
    VoiceFollower follower;
    follower.Follow({Voice(1, ramp, 0)});
    Mixed(follower, 2);
    follower.Follow({Voice(1, ramp, 2 + VoiceFollower::kResyncSeconds * kRate + 50)});
    EXPECT_EQ(Mixed(follower, 1), (std::vector{252}));
}

TEST(VoiceFollower, AnotherClipUnderTheSameIdStartsAtTheGamesPosition) {
    VoiceFollower follower;
    follower.Follow({Voice(1, Ramp(500), 10)});
    Mixed(follower, 5);
    follower.Follow({Voice(1, Ramp(500), 40)});
    EXPECT_EQ(Mixed(follower, 1), (std::vector{40}));
}

TEST(VoiceFollower, OneTimeVoicesEndAndLoopsComeRound) {
    VoiceFollower follower;
    follower.Follow({Voice(1, Ramp(10), 8), Voice(2, Ramp(10), 8, true)});
    EXPECT_EQ(Mixed(follower, 4), (std::vector{16, 18, 0, 1})); // both, then the loop alone from its start
    ASSERT_EQ(follower.Voices().size(), 1u);
    EXPECT_EQ(follower.Voices()[0].id, 2u);
}

TEST(VoiceFollower, PositionsEitherSideOfALoopsEndAreNear) {
    const auto ramp = Ramp(1000);
    VoiceFollower follower;
    follower.Follow({Voice(1, ramp, 990, true)});
    Mixed(follower, 8);
    follower.Follow({Voice(1, ramp, 5, true)}); // the game has come round already
    EXPECT_EQ(Mixed(follower, 3), (std::vector{998, 999, 0}));
}

TEST(VoiceFollower, VoicesLeftOutOfASnapshotFallSilent) {
    VoiceFollower follower;
    follower.Follow({Voice(1, Ramp(100), 50)});
    follower.Follow({});
    EXPECT_EQ(Mixed(follower, 2), (std::vector{0, 0}));
}

} // namespace

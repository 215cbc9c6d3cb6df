// The audio component: group volumes, the background music, and the stored volumes at start.

#include "support/AudioGameTest.h"

#include "audio/AudioManager.h"
#include "core/serialization/UserSettings.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"

#include <cmath>
#include <limits>

using namespace Fernix;
using namespace Fernix::Audio;
using namespace Fernix::Testing;

namespace {

using AudioManagerTest = AudioGameTest;

} // namespace

// Volume 0.5 lands halfway, -20 + 21 / 2 = -9.5. A straight line would put 1e-4 at -19.9979, which
// is outside the tolerance of 1e-3, so the curve has to leave -20 more gently than a line. Finite
// values beyond the range are held to its ends: 3 gives 1 dB and -1 gives -20 dB. Exactly 0 is a
// case of its own and gives -80 dB.
TEST_F(AudioManagerTest, SetVolumeEasesEachGroupFromMinusTwentyToPlusOneDecibels) {
    struct Case {
        SoundType type;
        float volume;
        const char* parameter;
        const char* group;
        float decibels;
    };
    const Case cases[] = {
        {SoundType::SFX, 0.0f, "sfx_vol", "SFX", -80.0f},
        {SoundType::Music, 1.0f, "music_vol", "Music", 1.0f},
        {SoundType::Music, 0.5f, "music_vol", "Music", -9.5f},
        {SoundType::SFX, 1e-4f, "sfx_vol", "SFX", -20.0f},
        {SoundType::SFX, 3.0f, "sfx_vol", "SFX", 1.0f},
        {SoundType::Music, -1.0f, "music_vol", "Music", -20.0f},
    };
    for (const Case& c : cases) {
        AudioManager::SetVolume(c.type, c.volume);
        EXPECT_NEAR(Parameter(c.parameter), c.decibels, 1e-3f) << c.parameter << " at " << c.volume;
        EXPECT_NEAR(Mixer().FindGroup(c.group)->Volume(), c.decibels, 1e-3f) << c.group;
    }
    // Values that are not finite are refused with an exception, unlike 3 and -1 above, which are
    // held to the range.
    EXPECT_THROW(AudioManager::SetVolume(SoundType::SFX, std::nanf("")), std::invalid_argument);
    EXPECT_THROW(AudioManager::SetVolume(SoundType::Music, std::numeric_limits<float>::infinity()),
                 std::invalid_argument);
}

TEST_F(AudioManagerTest, TheBackgroundMusicLoopsOnTheMusicGroupPastTheSceneLoad) {
    ASSERT_NE(Heard("Background"), nullptr);
    EXPECT_EQ(Heard("Background")->group, "Music");
    Platform::GameObject* music = SourceObject("Background");
    ASSERT_NE(music, nullptr) << "the gameplay scene's load must not end the music";
    const auto* source = music->GetComponent<Platform::AudioSource>();
    const float length = source->Clip()->Length();
    ASSERT_GT(length, 0.0f);

    // Half a second more than the clip's length carries the music over its end and into a second
    // pass.
    RunSeconds(length + 0.5);
    // The object must still be the same one before `source` is read again, since the component
    // belongs to it.
    ASSERT_EQ(SourceObject("Background"), music);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->Time(), 1.0f) << "it started over";
    EXPECT_EQ(TimesHeard("Background"), 2);
}

TEST_F(AudioManagerTest, AStartAppliesTheStoredVolumesToTheMixer) {
    EXPECT_NEAR(Parameter("music_vol"), 1.0f, 1e-3f) << "a first start has both volumes at 1";
    EXPECT_NEAR(Parameter("sfx_vol"), 1.0f, 1e-3f);

    const std::shared_ptr<UserSettings> settings = UserSettings::Serialized();
    settings->musicVolume = 0.0f;
    settings->sfxVolume = 0.5f;
    // This ends the running game and starts another over the same data folder. The test never
    // calls SetVolume, so the new levels have to come from the start itself.
    Start();
    EXPECT_EQ(Parameter("music_vol"), -80.0f);
    EXPECT_NEAR(Parameter("sfx_vol"), -9.5f, 1e-3f);
}

// A plain test without the fixture, whose constructor would start the game and so supply a mixer.
// The missing mixer is logged and does not throw.
TEST(AudioManagerWithoutComponentTest, SetVolumeSaysThereIsNoMixer) {
    Platform::Context context;
    Platform::Log::SetConsoleEnabled(false);
    Platform::LogCapture log;
    AudioManager::SetVolume(SoundType::Music, 0.5f);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "No audio mixer to set music_vol on"));
}

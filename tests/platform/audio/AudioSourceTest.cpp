/*
 * Drives an AudioSource through simulated frames and checks its play position, its playing state
 * and the voices it hands to AudioModel. Each test builds its sources, steps time with Play, then
 * reads Time or TimeSamples from the source and gain, position or count from
 * AudioModel::ActiveVoices. One frame lasts an eighth of a second, so expected times are multiples
 * of 0.125 scaled by pitch. The listener's volume and pause, the time scale and the log are
 * reached through statics or the fixture rather than through the source, so a test that changes
 * them affects what its later steps see.
 */
#include "AudioFixture.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioModel.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"

#include <limits>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::AudioFixture;

namespace {

class AudioSourceTest : public AudioFixture {
protected:
    // Steps the fixture by its own frame length. Seven frames reach 0.875 s, so one frame is 0.125
    // s and the one-second clip takes exactly eight.
    void Play(int frames) { Frames(frames, frame); }
    // One second long and, as 0.875 s equals 7000 samples, 8000 samples per second. Eighths of a
    // second are exact in binary, which keeps the end-of-clip checks free of rounding.
    AudioClip* second = Tone(1.0f);
};

} // namespace

TEST_F(AudioSourceTest, ThePositionAdvancesAndStopsExactlyAtTheEnd) {
    AudioSource* source = Source(second);
    source->Play();
    Play(7);
    EXPECT_FLOAT_EQ(source->Time(), 0.875f);
    EXPECT_EQ(source->TimeSamples(), 7000);
    EXPECT_TRUE(source->IsPlaying());
    Play(1);
    EXPECT_FALSE(source->IsPlaying());
    // The position stays at the end instead of rewinding, so a finished clip can be told from a
    // stopped one, which reports 0.
    EXPECT_EQ(source->Time(), second->Length()) << "a finished clip reports its length";
    Play(2);
    EXPECT_EQ(source->Time(), second->Length());

    // Play on a finished clip starts over, although the position was standing at the end.
    source->Play();
    EXPECT_EQ(source->Time(), 0.0f);
    EXPECT_TRUE(source->IsPlaying());
}

// The expected time is pitch * frames * 0.125, wrapped at one second when looping: pitch 3 for 3
// frames gives 1.125, which wraps to 0.125. Pitch 0 holds the position but still counts as
// playing. Pitch 7 is limited to 3, so one frame gives 0.375 and not 0.875.
TEST_F(AudioSourceTest, PitchScalesTheAdvanceAndLoopingWraps) {
    const struct {
        float pitch;
        bool loop;
        int frames;
        float time;
        bool playing;
    } cases[] = {{1, false, 4, 0.5f, true},   {2, false, 2, 0.5f, true},  {2, false, 4, 1.0f, false},
                 {0.5f, false, 4, 0.25f, true}, {0, false, 4, 0.0f, true}, {1, true, 10, 0.25f, true},
                 {2, true, 5, 0.25f, true},   {3, true, 3, 0.125f, true}, {7, false, 1, 0.375f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << (c.loop ? ", looping" : "") << ", " << c.frames << " frames");
        AudioSource* source = Source(second);
        source->SetPitch(c.pitch);
        source->SetLoop(c.loop);
        source->Play();
        Play(c.frames);
        EXPECT_FLOAT_EQ(source->Time(), c.time);
        EXPECT_EQ(source->IsPlaying(), c.playing);
        // Removes the source before the next case, so that no looping source from an earlier row
        // keeps running.
        Object::DestroyImmediate(source->GetGameObject());
    }
}

TEST_F(AudioSourceTest, PauseHoldsThePositionStopRewindsAndPlayStartsWhereAsked) {
    AudioSource* source = Source(second);
    source->Play();
    Play(2);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // Frames that pass during a pause must not be made up later: the position is still 0.25 here,
    // and one frame after UnPause it is 0.375.
    Play(3);
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);
    source->UnPause();
    Play(1);
    EXPECT_FLOAT_EQ(source->Time(), 0.375f);
    EXPECT_TRUE(source->IsPlaying());

    source->Pause();
    source->Play();
    EXPECT_EQ(source->Time(), 0.0f) << "Play restarts a paused clip; UnPause resumes it";
    EXPECT_TRUE(source->IsPlaying());

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
    // A position set while stopped is where the next Play begins, so one frame later the time is
    // 0.5 + 0.125 = 0.625. This differs from Play on a paused source, which goes back to 0.
    source->SetTime(0.5f);
    source->Play();
    Play(1);
    EXPECT_FLOAT_EQ(source->Time(), 0.625f);

    // Finite positions outside the clip are clamped to its ends, 5 s to the length and sample -3
    // to 0, while a NaN time or an infinite pitch throws.
    source->SetTime(5.0f);
    EXPECT_EQ(source->Time(), second->Length());
    source->SetTimeSamples(-3);
    EXPECT_EQ(source->TimeSamples(), 0);
    EXPECT_THROW(source->SetTime(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(source->SetPitch(std::numeric_limits<float>::infinity()), std::invalid_argument);
}

TEST_F(AudioSourceTest, SoundKeepsRealTimeButTheListenerPauseHoldsEverything) {
    AudioSource* source = Source(second);
    source->Play();
    // A time scale of zero stops scaled game time, yet two frames still move the sound by 0.25 s.
    Time::SetTimeScale(0.0f);
    Play(2);
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);

    AudioListener::SetPaused(true);
    Play(2);
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);
    // A listener pause leaves the source's own state alone: it still reports playing, but yields
    // no voice until the pause is lifted.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(AudioModel::ActiveVoices().empty());
    AudioListener::SetPaused(false);
    EXPECT_EQ(AudioModel::ActiveVoices().size(), 1u);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsBeforeTheClipMoves) {
    AudioSource* source = Source(second);
    // The delay of 0.25 s is two frames. The source counts as playing from the start, has no voice
    // after the first frame, and gets its voice at position 0 when the second one ends. Only the
    // third frame moves the clip.
    source->PlayDelayed(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    Play(1);
    EXPECT_TRUE(AudioModel::ActiveVoices().empty());
    Play(1);
    EXPECT_EQ(source->Time(), 0.0f);
    EXPECT_EQ(AudioModel::ActiveVoices().size(), 1u) << "the delay is over: the clip starts";
    Play(1);
    EXPECT_FLOAT_EQ(source->Time(), 0.125f);
    EXPECT_EQ(AudioModel::ActiveVoices().size(), 1u);
}

TEST_F(AudioSourceTest, OnlyEnabledSourcesPlayAndPlayOnAwakeStartsThem) {
    GameObject* object = GameObject::Create("Speaker");
    // The object is inactive before the component is added, so playOnAwake cannot start the source
    // before it has a clip.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(second);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AudioSource 'Speaker': cannot Play: the source is disabled"));

    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying()) << "playOnAwake";
    Play(2);
    // Deactivating stops and rewinds, unlike a pause, so activating the object again has nothing
    // to resume and playback depends on playOnAwake alone.
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
    Play(2);

    source->SetPlayOnAwake(false);
    object->SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(nullptr);
    source->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AudioSource 'Speaker': cannot Play: no clip"));
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopFollowTheSourceAndEnd) {
    AudioClip* quarter = Tone(0.25f);
    AudioSource* source = Source(second);
    source->SetVolume(0.8f);
    source->PlayOneShot(quarter, 0.5f);
    Play(1);
    EXPECT_FALSE(source->IsPlaying()) << "one-shots are not the clip";
    ASSERT_EQ(AudioModel::ActiveVoices().size(), 1u);
    // A one-shot's own scale multiplies the source volume: 0.5 * 0.8 = 0.4. Its position is 0.125
    // s at 8000 samples per second, which is 1000.
    EXPECT_FLOAT_EQ(AudioModel::ActiveVoices()[0].gain, 0.4f);
    EXPECT_EQ(AudioModel::ActiveVoices()[0].position, 1000.0);
    Play(1);
    EXPECT_EQ(source->OneShotCount(), 0u);
    EXPECT_TRUE(AudioModel::ActiveVoices().empty());

    source->SetPitch(2.0f);
    source->Play();
    source->PlayOneShot(quarter);
    source->PlayOneShot(second);
    // The clip and both one-shots have a voice each, before any frame has run.
    EXPECT_EQ(AudioModel::ActiveVoices().size(), 3u);
    Play(1);
    EXPECT_EQ(source->OneShotCount(), 1u) << "the quarter second ends in an eighth at pitch 2";
    source->Pause();
    // Pausing the source also holds its one-shots. The long one has played 0.25 s at pitch 2, so
    // after UnPause it needs three more frames of 0.25 s each to reach its end at 1.0.
    Play(8);
    EXPECT_EQ(source->OneShotCount(), 1u);
    EXPECT_TRUE(AudioModel::ActiveVoices().empty());
    source->UnPause();
    Play(2);
    EXPECT_EQ(source->OneShotCount(), 1u);
    Play(1);
    EXPECT_EQ(source->OneShotCount(), 0u);

    source->PlayOneShot(second);
    source->Stop();
    EXPECT_EQ(source->OneShotCount(), 0u);
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot PlayOneShot: no clip"));
}

TEST_F(AudioSourceTest, ChangingOrDestroyingTheClipStopsIt) {
    AudioSource* source = Source(second);
    source->Play();
    Play(1);
    source->SetClip(Tone(2.0f));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);

    source->Play();
    // The source is still playing when its clip goes away. The next frame has to notice this, stop
    // the source and leave no voice behind.
    Object::DestroyImmediate(source->Clip());
    Play(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(AudioModel::ActiveVoices().empty());
}

// A voice's gain is the product of source volume, group gains up to the root, and listener volume.
// -6.0206 dB is a factor of one half, so volume 0.5 through SFX at 0 dB and Master gives 0.5 * 1 *
// 0.5 = 0.25. At -80 dB the gain is zero: the plain conversion would leave 0.00005, above the
// tolerance used below.
TEST_F(AudioSourceTest, VoiceGainsCombineVolumeMixerGroupsMuteAndListener) {
    auto* mixer = Asset::Create<AudioMixer>();
    mixer->AddGroup("Master", "", -6.0206f);
    AudioMixerGroup* sfx = mixer->AddGroup("SFX", "Master");
    mixer->ExposeVolume("sfx_vol", "SFX");
    const struct {
        const char* what;
        float volume;
        AudioMixerGroup* group;
        bool mute;
        float listener;
        float sfxDecibels;
        float gain;
    } cases[] = {{"volume alone", 0.5f, nullptr, false, 1, 0, 0.5f},
                 {"through the groups", 0.5f, sfx, false, 1, 0, 0.25f},
                 {"group at -6 dB", 1, sfx, false, 1, -6.0206f, 0.25f},
                 {"group silent", 1, sfx, false, 1, -80, 0},
                 {"muted", 0.5f, sfx, true, 1, 0, 0},
                 {"listener at half", 1, sfx, false, 0.5f, 0, 0.25f},
                 {"volume clamped", 3, nullptr, false, 1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource* source = Source(second);
        source->SetVolume(c.volume);
        source->SetOutputAudioMixerGroup(c.group);
        source->SetMute(c.mute);
        source->SetLoop(true);
        // The listener volume and the exposed parameter outlive a case, so each row sets both.
        AudioListener::SetVolume(c.listener);
        mixer->SetFloat("sfx_vol", c.sfxDecibels);
        source->Play();
        Play(1);
        const std::vector<AudioVoice> voices = AudioModel::ActiveVoices();
        // Muted and silent sources keep their voice with gain 0, so exactly one is expected in
        // each row.
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_NEAR(voices[0].gain, c.gain, 1e-5f);
        EXPECT_EQ(voices[0].position, source->TimeSamples());
        EXPECT_TRUE(voices[0].loop);
        EXPECT_EQ(voices[0].data, second->Data());
        Object::DestroyImmediate(source->GetGameObject());
    }
}

TEST_F(AudioSourceTest, SpatialSourcesFadeWithDistanceFromTheListener) {
    AudioSource* source = Source(second);
    source->SetLoop(true);
    source->Play();
    source->GetTransform().SetPosition({0, 0, 4});
    source->SetSpatialBlend(1);
    // Computes the voices afresh on each call, so a moved transform or a changed blend shows
    // without running a frame. at(0) throws if the source has no voice.
    const auto gain = [] { return AudioModel::ActiveVoices().at(0).gain; };
    EXPECT_FLOAT_EQ(gain(), 1.0f) << "no listener, no distance";

    GameObject* ears = GameObject::Create("Ears");
    ears->AddComponent<AudioListener>();
    ears->GetTransform().SetPosition({0, 0, 0});
    // Gain falls as minimum distance over distance: 1 / 4 = 0.25 with the default minimum.
    EXPECT_FLOAT_EQ(gain(), 0.25f);
    source->SetSpatialBlend(0.5f);
    // The blend mixes the flat gain with the distance gain: 0.5 * 1 + 0.5 * 0.25 = 0.625.
    EXPECT_FLOAT_EQ(gain(), 0.625f);
    source->SetSpatialBlend(0);
    EXPECT_FLOAT_EQ(gain(), 1.0f);
    source->SetSpatialBlend(1);
    // The distance of 4 is held at the maximum of 2, which gives 1 / 2.
    source->SetDistances(1, 2);
    EXPECT_FLOAT_EQ(gain(), 0.5f) << "constant beyond the maximum distance";
    ears->GetTransform().SetPosition({0, 0, 3.5f});
    EXPECT_FLOAT_EQ(gain(), 1.0f) << "full volume within the minimum distance";
    EXPECT_THROW(source->SetDistances(2, 1), std::invalid_argument);
}

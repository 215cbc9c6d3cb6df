// The headless host's probe: what a frame's end finds sounding, once a voice, with its clip,
// group, source, volume and pitch.

#include "AudioFixture.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioProbe.h"
#include "platform/host/HeadlessHost.h"

#include <gmock/gmock.h>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::AudioFixture;
using ::testing::ElementsAre;

namespace {

class AudioProbeTest : public AudioFixture {
protected:
    // The base class has built the content folder before the host member takes its options from
    // it. SFX names Master as its parent, so Master is added first.
    AudioProbeTest() {
        host.Start();
        mixer->AddGroup("Master");
        mixer->AddGroup("SFX", "Master");
    }

    // The frame time of 0.125 s is exact in binary, so positions add up without rounding.
    static HostOptions Options(const Testing::TempFolder& content) {
        HostOptions options;
        options.contentDir = content.Path();
        options.frameSeconds = frame;
        return options;
    }
    // The clip gets no samples and is silent. The probe still reports it, as it goes by the voices
    // that play and not by their loudness.
    static AudioClip* Clip(const std::string& name, float seconds) {
        return AudioClip::Create(name, static_cast<int>(seconds * rate), 1, rate);
    }
    static std::vector<std::string> HeardClips() {
        std::vector<std::string> clips;
        for (const HeardSound& sound : AudioProbe::Heard()) clips.push_back(sound.clip);
        return clips;
    }

    HeadlessHost host{Options(content)};
    AudioMixer* mixer = Asset::Create<AudioMixer>();
};

} // namespace

TEST_F(AudioProbeTest, EachVoiceIsHeardOnceWithWhatPlaysItAsTheFrameEnds) {
    AudioSource* speaker = Source(Clip("Hit", 1.0f), "Speaker");
    speaker->SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
    speaker->Play();
    speaker->SetVolume(0.5f); // set after Play, before the frame ends: what is heard
    speaker->SetPitch(2.0f);
    // The one-shot's scale of 0.5 times the source's volume of 0.5 gives the 0.25 expected below.
    speaker->PlayOneShot(Clip("Ping", 1.0f), 0.5f);
    EXPECT_TRUE(AudioProbe::Heard().empty()) << "nothing is heard before the frame ends";

    // Three frames are 0.375 s, and at pitch 2 "Hit" advances 0.75 s of its 1 s. It is still
    // sounding at the end of every frame, yet is listed once.
    host.RunFrames(3);
    ASSERT_THAT(HeardClips(), ElementsAre("Hit", "Ping"));
    const HeardSound& hit = AudioProbe::Heard()[0];
    EXPECT_EQ(hit.group, "SFX");
    EXPECT_EQ(hit.source, "Speaker");
    EXPECT_EQ(hit.volume, 0.5f);
    EXPECT_EQ(hit.pitch, 2.0f);
    EXPECT_EQ(AudioProbe::Heard()[1].volume, 0.25f) << "a one-shot's scale times the source's volume";

    // "Hum" is started before the speaker plays again but is expected after it, so the order
    // within one frame is not that of the Play calls.
    Source(Clip("Hum", 1.0f))->Play();
    speaker->SetVolume(1.0f);
    speaker->Play();
    host.RunFrames(1);
    EXPECT_THAT(HeardClips(), ElementsAre("Hit", "Ping", "Hit", "Hum")) << "playing again is heard again";
    EXPECT_EQ(AudioProbe::TimesHeard("Hit"), 2);
    // The latest entry counts: the first "Hit" was heard at 0.5, the second at 1.
    EXPECT_EQ(AudioProbe::LastHeard("Hit")->volume, 1.0f);
    EXPECT_EQ(AudioProbe::LastHeard("Hum")->group, "") << "straight to the listener";
    EXPECT_EQ(AudioProbe::LastHeard("Miss"), nullptr);
}

TEST_F(AudioProbeTest, OnlyWhatAFrameEndsWithIsHeardAndAPauseDoesNotRepeatIt) {
    AudioSource* stopped = Source(Clip("Cut", 1.0f));
    stopped->Play();
    stopped->Stop();
    // Half a frame is 0.0625 s, or 500 samples, so the clip is over before the frame that plays it
    // ends.
    Source(Clip("Blip", 0.5f * frame))->Play();
    AudioSource* held = Source(Clip("Tune", 1.0f));
    held->Play();
    AudioListener::SetPaused(true);
    host.RunFrames(2);
    EXPECT_TRUE(AudioProbe::Heard().empty()) << "stopped, over within the frame, or the listener paused";

    AudioListener::SetPaused(false);
    host.RunFrames(1);
    // Pausing and resuming continues the same voice, which has already been listed. Only a new
    // Play makes a new entry.
    held->Pause();
    host.RunFrames(1);
    held->UnPause();
    host.RunFrames(1);
    EXPECT_THAT(HeardClips(), ElementsAre("Tune"));
}

TEST_F(AudioProbeTest, AHostWithTheProbeOffKeepsNothingOfWhatItPlays) {
    HostOptions options = Options(content);
    options.audioProbe = false;
    // The option belongs to the host, not to the engine they share. Two frames use 0.25 s of the 1
    // s clip, so it is still sounding when the listening host runs its frame.
    HeadlessHost quiet(options);
    Source(Clip("Hit", 1.0f))->Play();
    quiet.RunFrames(2);
    EXPECT_TRUE(AudioProbe::Heard().empty());
    host.RunFrames(1);
    EXPECT_THAT(HeardClips(), ElementsAre("Hit")) << "the same sound, heard by a host that listens";
}

/*
 * Checks audio clips built in code from a sample count and clips read from WAV files, either
 * through a content document or directly by path. Loading a document reads its sound at once, so
 * the tests write both files before they load. Bad arguments and a bad direct path throw, while a
 * bad document is logged and leaves an empty clip.
 */
#include "AudioFixture.h"

#include "platform/audio/WavFile.h"
#include "platform/content/Resources.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::AudioFixture;

namespace {

class AudioClipTest : public AudioFixture {};

} // namespace

TEST_F(AudioClipTest, GeneratedClipsHoldWhatIsSetAndRefuseWhatDoesNotFit) {
    // The count is per channel: 4000 at 8000 Hz last 0.5 s, and with two channels the clip holds
    // 8000 values.
    AudioClip* clip = AudioClip::Create("Blip", 4000, 2, 8000);
    EXPECT_EQ(clip->Name(), "Blip");
    EXPECT_EQ(clip->Samples(), 4000);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);

    const std::shared_ptr<const AudioSampleData> before = clip->Data();
    // The offset also counts per channel. Four values are two stereo frames, 3998 and 3999, the
    // last that fit. Reading six values from 3997 gives one silent frame and then these two.
    clip->SetData(std::vector<float>{0.25f, -0.25f, 0.5f, -0.5f}, 3998);
    std::vector<float> tail(6);
    clip->GetData(tail, 3997);
    EXPECT_EQ(tail, (std::vector<float>{0, 0, 0.25f, -0.25f, 0.5f, -0.5f}));
    EXPECT_EQ(before->samples.back(), 0.0f) << "a voice's snapshot must not change under it";

    // Two frames from 3999 would need a frame 4000, which is past the end. Three values, by
    // contrast, do not divide into stereo frames, which is an invalid argument and not a range
    // error.
    EXPECT_THROW(clip->SetData(std::vector<float>{1, 1, 1, 1}, 3999), std::out_of_range);
    EXPECT_THROW(clip->SetData(std::vector<float>{1, 1}, -1), std::out_of_range);
    EXPECT_THROW(clip->SetData(std::vector<float>{1, 1, 1}, 0), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("None", 0, 1, 8000), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("Surround", 10, 6, 8000), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("Still", 10, 1, 0), std::invalid_argument);
}

// The first play of a clip happens mid-game: by then its sound must be in memory.
TEST_F(AudioClipTest, DocumentsReadTheirFileFromTheSoundFolderAsTheyLoad) {
    const AudioSampleData beep{1, 8000, std::vector<float>(2000, 0.5f)};
    WriteWavFile(sounds / "Beep.wav", beep, WavSampleFormat::Pcm16);
    Document("sounds/Beep", R"({"type": "AudioClip", "name": "Beep", "fields": {"file": "Beep.wav"}})");

    auto* clip = Resources::Load<AudioClip>("sounds/Beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Loaded);
    // With the file gone, the length and samples below can only come from memory.
    std::filesystem::remove(sounds / "Beep.wav");
    EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
    // Sixteen-bit storage rounds each sample to a step of about 0.00003, so the value is compared
    // with a tolerance.
    EXPECT_NEAR(clip->Data()->samples[0], 0.5f, 1e-4f);

    WriteWavFile(sounds / "Beep.wav", beep, WavSampleFormat::Pcm16);

    AudioClip* direct = AudioClip::Load(sounds / "Beep.wav");
    EXPECT_EQ(direct->Name(), "Beep");
    EXPECT_EQ(direct->Samples(), 2000);
    EXPECT_THROW(AudioClip::Load(sounds / "Missing.wav"), WavError);
}

TEST_F(AudioClipTest, ADefectiveFileIsLoggedOnceAndLeavesTheClipSilent) {
    Files::WriteAllText(sounds / "Broken.wav", "RIFF....WAVEjunk");
    Document("sounds/Broken", R"({"type": "AudioClip", "fields": {"file": "Broken.wav"}})");
    Document("sounds/Nameless", R"({"type": "AudioClip"})");

    auto* broken = Resources::Load<AudioClip>("sounds/Broken");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AudioClip 'Broken': " + (sounds / "Broken.wav").string()));
    // Asking again fails without another log line: the two lines counted at the end are one for
    // each document.
    EXPECT_FALSE(broken->LoadAudioData());
    EXPECT_EQ(broken->LoadState(), AudioDataLoadState::Failed);
    EXPECT_EQ(broken->Length(), 0.0f);
    EXPECT_EQ(broken->Samples(), 0);

    EXPECT_EQ(Resources::Load<AudioClip>("sounds/Nameless")->Samples(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AudioClip 'Nameless': names no file"));
    EXPECT_EQ(log.Lines().size(), 2u);
}

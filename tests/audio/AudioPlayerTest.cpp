// Players: one-shot and looping playback ended by the per-frame check, the handle's controls, fades.

#include "support/AudioGameTest.h"

#include "audio/AudioClipExtensions.h"
#include "audio/AudioPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweens.h"

#include <gmock/gmock.h>

using namespace Fernix;
using namespace Fernix::Audio;
using namespace Fernix::Testing;
using ::testing::ElementsAre;

namespace {

using AudioPlayerTest = AudioGameTest;

// At 80 frames a second a 0.25 s clip plays through in 20 frames; the check of the frame after
// sees it at its end.
constexpr double pass = 0.25;

} // namespace

TEST_F(AudioPlayerTest, AOneShotCompletesThenStopsOnceAndItsObjectGoes) {
    AudioClipExtensions::Play(Clip("Hit", pass)).OnComplete(Note("complete")).OnStop(Note("stop"));
    EXPECT_TRUE(run->log.Contains(Platform::LogLevel::Info, "New audioSource | Hit")) << "each player says so";
    Platform::GameObject* object = SourceObject("Hit");
    ASSERT_NE(object, nullptr);
    // Good only while the player lives. After the stop the object is looked up by name again
    // instead of through this pointer.
    const auto* source = object->GetComponent<Platform::AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->Loop()) << "looping is the check's work";
    EXPECT_EQ(source->SpatialBlend(), 0.0f);

    RunSeconds(pass);
    EXPECT_TRUE(journal.empty()) << "the clip has only just reached its end";
    ASSERT_NE(Heard("Hit"), nullptr);
    EXPECT_EQ(Heard("Hit")->group, "SFX");
    // Another second is far more than the one frame the check needs, so a second completion or
    // stop would show up in the journal too.
    RunSeconds(1.0);
    EXPECT_THAT(journal, ElementsAre("complete", "stop"));
    EXPECT_EQ(SourceObject("Hit"), nullptr);
    EXPECT_EQ(TimesHeard("Hit"), 1);
}

TEST_F(AudioPlayerTest, StopOnAFinishedPlayerOnlyCallsOnStopAgain) {
    AudioPlayer player = AudioClipExtensions::Play(Clip("Hit", pass));
    player.OnComplete(Note("complete")).OnStop(Note("stop"));
    RunSeconds(1.0);
    // A finished player keeps its handle but has no source. The calls below must cope with that.
    ASSERT_EQ(player.Source(), nullptr);

    // The one call here that leaves a trace: it adds the third journal entry. Pause, Play and the
    // setters find no source and do nothing, and no new object appears.
    player.Stop();
    player.Pause();
    player.Play();
    player.Volume(0.5f).Pitch(2.0f).Fade(0.0f, 0.1f);
    RunSeconds(1.0);
    EXPECT_THAT(journal, ElementsAre("complete", "stop", "stop"));
    EXPECT_EQ(SourceObject("Hit"), nullptr);
    EXPECT_EQ(player.Clip()->Name(), "Hit") << "the handle stays valid";
}

TEST_F(AudioPlayerTest, ALoopingPlayerCompletesEveryPassAndStopsOnlyWhenAsked) {
    AudioPlayer player = AudioClipExtensions::Play(Clip("Loop", pass), SoundType::Music).Loop(true);
    player.OnComplete(Note("complete")).OnStop(Note("stop"));

    // This runs 1.1 s, or 88 frames. At 20 or 21 frames a pass, the fourth pass is over by frame
    // 84 at the latest and the fifth is under way, hence four completions but five starts.
    RunSeconds(4 * pass + 0.1);
    EXPECT_THAT(journal, ElementsAre("complete", "complete", "complete", "complete"));
    EXPECT_EQ(TimesHeard("Loop"), 5) << "every pass starts the clip again";
    EXPECT_EQ(Heard("Loop")->group, "Music");
    ASSERT_NE(player.Source(), nullptr);
    EXPECT_TRUE(player.Source()->IsPlaying());
    EXPECT_LT(player.Source()->Time(), pass);

    // Stopping calls OnStop and drops the source within the call, as no frame runs before the two
    // checks. The object is only looked for after more frames.
    player.Stop();
    EXPECT_THAT(journal, ElementsAre("complete", "complete", "complete", "complete", "stop"));
    EXPECT_EQ(player.Source(), nullptr);
    RunSeconds(1.0);
    EXPECT_EQ(SourceObject("Loop"), nullptr);
    // Still five entries a second later: the per-frame check no longer completes passes once the
    // player is stopped.
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(AudioPlayerTest, APausedPlayerHoldsItsPlaceUntilPlayedAgainFromTheStart) {
    AudioPlayer player = AudioClipExtensions::Play(Clip("Tune", pass)).OnPause(Note("pause"));
    player.OnComplete(Note("complete"));
    // Half a pass is 10 frames, so the pause falls in the middle of the clip and not at its end.
    RunSeconds(pass / 2);
    player.Pause();
    EXPECT_THAT(journal, ElementsAre("pause"));
    const float held = player.Source()->Time();
    RunSeconds(1.0);
    // Compared exactly, since a paused source must not move at all.
    EXPECT_EQ(player.Source()->Time(), held);
    EXPECT_THAT(journal, ElementsAre("pause")) << "no pass ends while paused";

    // The callback given to Play is added after the one already stored and does not replace it, so
    // both run at the end of the replay. The held position is dropped and the clip starts from 0.
    player.Play(Note("completed after replay"));
    EXPECT_TRUE(player.Source()->IsPlaying());
    EXPECT_EQ(player.Source()->Time(), 0.0f);
    RunSeconds(1.0);
    EXPECT_THAT(journal, ElementsAre("pause", "complete", "completed after replay"));
}

TEST_F(AudioPlayerTest, SettersReachTheSourceAndChain) {
    // Ten seconds is longer than anything run here, so the source cannot end and vanish between
    // the checks.
    AudioPlayer player = AudioClipExtensions::Play(Clip("Tune", 10.0f));
    AudioPlayer& same = player.Volume(0.25f).Pitch(1.5f).Loop(true);
    EXPECT_EQ(&same, &player);
    EXPECT_EQ(player.Source()->Volume(), 0.25f);
    EXPECT_EQ(player.Source()->Pitch(), 1.5f);
    EXPECT_TRUE(player.Looping());
    EXPECT_EQ(player.GetSoundType(), SoundType::SFX);
    // The probe knows of the sound only after a frame has run. The setters came before that frame,
    // so what it records already has their values.
    run->host->RunFrame();
    ASSERT_NE(Heard("Tune"), nullptr);
    EXPECT_EQ(Heard("Tune")->volume, 0.25f) << "chained after the start, heard from the start";
    EXPECT_EQ(Heard("Tune")->pitch, 1.5f);
    EXPECT_THROW(player.Volume(std::nanf("")), std::invalid_argument);
}

TEST_F(AudioPlayerTest, AFadeToSilenceEndsThePlayerAndAnyOtherFadeLeavesItPlaying) {
    AudioPlayer silenced = AudioClipExtensions::Play(Clip("Out", 10.0f)).OnStop(Note("stopped"));
    AudioPlayer softened = AudioClipExtensions::Play(Clip("Down", 10.0f)).OnStop(Note("softened stopped"));
    // Both fades start from volume 1 and take 2 s. They differ only in their target, which is what
    // decides whether the player ends.
    silenced.Fade(0.0f, 2.0f);
    softened.Fade(0.5f, 2.0f);

    RunSeconds(1.0);
    EXPECT_GT(silenced.Source()->Volume(), 0.0f);
    EXPECT_LT(silenced.Source()->Volume(), 1.0f);
    // This makes 2.1 s in all, just past the fades and well short of the 10 s clips, so the stop
    // can only come from the fade to 0.
    RunSeconds(1.1);
    EXPECT_THAT(journal, ElementsAre("stopped"));
    EXPECT_EQ(silenced.Source(), nullptr);
    ASSERT_NE(softened.Source(), nullptr);
    EXPECT_FLOAT_EQ(softened.Source()->Volume(), 0.5f);
    EXPECT_TRUE(softened.Source()->IsPlaying());
}

TEST_F(AudioPlayerTest, ATweenerPlaysItsClipWhenTheSequenceReachesIt) {
    Platform::Tweens::NewSequence().AppendInterval(0.5f).Append(
        AudioClipExtensions::GetTweener(Clip("Cue", pass)));
    // The clip is due at 0.5 s. The first look is at 0.4 s and the second at 0.6 s, while the clip
    // is still playing.
    RunSeconds(0.4);
    EXPECT_EQ(TimesHeard("Cue"), 0);
    RunSeconds(0.2);
    ASSERT_EQ(TimesHeard("Cue"), 1);
    EXPECT_EQ(Heard("Cue")->group, "SFX");
}

// A handle that never had a player throws, unlike the handle of a finished player, which ignores
// such calls. A null clip is refused when the tweener is made, not later when a sequence reaches
// it.
TEST_F(AudioPlayerTest, ANoneHandleOrClipIsRefusedClearly) {
    AudioPlayer none;
    EXPECT_FALSE(none);
    EXPECT_THROW(none.Play(), std::logic_error);
    EXPECT_THROW(none.Loop(true), std::logic_error);
    EXPECT_THROW(AudioClipExtensions::Play(nullptr), std::invalid_argument);
    EXPECT_THROW(AudioClipExtensions::GetTweener(nullptr), std::invalid_argument);
}

/*
 * Tests mixer groups, their volumes in decibels and the routing of sources to them. A mixer comes
 * from a JSON document or is built in code, and its groups form a tree in which the decibels of a
 * group and its ancestors add up, so their gains multiply. Exposed parameters are names through
 * which a group's volume is read and changed. The last test follows the whole path from a scene
 * document to a source that holds its group.
 */
#include "AudioFixture.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Decibels.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneDocument.h"
#include "platform/scene/Scene.h"

#include <cmath>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::AudioFixture;

namespace {

// The parents stand before their children, as the mixer requires. Music and UI give no volume and
// count as 0 dB, so UI ends at 0 - 3 - 6 = -9 dB.
const char* const mixerDocument = R"({"type": "AudioMixer", "name": "Mixer", "fields": {
    "groups": [{"name": "Master", "volume": -6},
               {"name": "Music", "parent": "Master"},
               {"name": "SFX", "parent": "Master", "volume": -3},
               {"name": "UI", "parent": "SFX"}],
    "exposedParameters": [{"name": "music_vol", "group": "Music"}, {"name": "sfx_vol", "group": "SFX"}]}})";

// Works out the expected gain independently of the mixer: -20 gives 0.1. It has no limits at
// either end, so it only suits values inside the mixer's range.
float Gain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

class AudioMixerTest : public AudioFixture {
protected:
    AudioMixerTest() { Document("sounds/Mixer", mixerDocument); }
    // The routing test compares group pointers got through separate calls of this, so it relies on
    // Load returning the same mixer each time. The document must be written before the first call,
    // which the constructor does.
    AudioMixer& Mixer() { return *Resources::Load<AudioMixer>("sounds/Mixer"); }
};

std::vector<std::string> Paths(const std::vector<AudioMixerGroup*>& groups) {
    std::vector<std::string> paths;
    for (const AudioMixerGroup* group : groups) paths.push_back(group->Path());
    return paths;
}

} // namespace

TEST(Decibels, ConvertToGainWithSilenceAtTheBottom) {
    // The 40 dB row gives the gain of 20 dB, so the top is limited. At the bottom, -79.9 dB still
    // gives about 0.0001 while -80 gives 0; the tolerance is a tenth of that step, so it can tell
    // them apart.
    const struct {
        float decibels, gain;
    } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {20, 10}, {40, 10}, {-79.9f, Gain(-79.9f)}, {-80, 0}, {-200, 0}};
    for (const auto& [decibels, gain] : cases) EXPECT_NEAR(Decibels::ToGain(decibels), gain, 1e-5f) << decibels << " dB";
    // Not a number counts as silence, so it cannot spread into the mixed samples.
    EXPECT_EQ(Decibels::ToGain(std::nanf("")), 0.0f);
}

TEST_F(AudioMixerTest, GroupsFromContentMatchByPathInOrder) {
    AudioMixer& mixer = Mixer();
    EXPECT_EQ(Paths(mixer.Groups()), (std::vector<std::string>{"Master", "Master/Music", "Master/SFX", "Master/SFX/UI"}));
    // The search runs over the full path, so a name also finds the groups below it: "SFX" brings
    // UI along and "Master" brings all four. Upper and lower case matter.
    EXPECT_EQ(Paths(mixer.FindMatchingGroups("SFX")), (std::vector<std::string>{"Master/SFX", "Master/SFX/UI"}));
    EXPECT_EQ(Paths(mixer.FindMatchingGroups("Music")), (std::vector<std::string>{"Master/Music"}));
    EXPECT_EQ(mixer.FindMatchingGroups("Master").size(), 4u);
    EXPECT_TRUE(mixer.FindMatchingGroups("sfx").empty());
    EXPECT_EQ(mixer.FindGroup("UI")->Parent(), mixer.FindGroup("SFX"));
    EXPECT_EQ(mixer.FindGroup("UI")->Mixer(), &mixer);
}

TEST_F(AudioMixerTest, ExposedParametersSetTheirGroupsVolumeAndTheChainMultiplies) {
    AudioMixer& mixer = Mixer();
    AudioMixerGroup& ui = *mixer.FindGroup("UI");
    EXPECT_NEAR(ui.Gain(), Gain(-9), 1e-6f);

    float value = 99;
    EXPECT_TRUE(mixer.GetFloat("sfx_vol", value));
    EXPECT_FLOAT_EQ(value, -3);
    EXPECT_TRUE(mixer.SetFloat("sfx_vol", -9.5f));
    EXPECT_FLOAT_EQ(mixer.FindGroup("SFX")->Volume(), -9.5f);
    // Only the SFX part of the chain changed: 0 - 9.5 - 6 = -15.5 dB.
    EXPECT_NEAR(ui.Gain(), Gain(-15.5f), 1e-6f);
    EXPECT_NEAR(mixer.FindGroup("Music")->Gain(), Gain(-6), 1e-6f) << "a sibling is not affected";

    EXPECT_TRUE(mixer.SetFloat("music_vol", -80));
    EXPECT_EQ(mixer.FindGroup("Music")->Gain(), 0.0f);
    // Values outside the range are accepted but limited: -300 reads back as -80, and 35 below
    // reads back as 20.
    EXPECT_TRUE(mixer.SetFloat("music_vol", -300));
    EXPECT_TRUE(mixer.GetFloat("music_vol", value));
    EXPECT_FLOAT_EQ(value, -80);
    EXPECT_TRUE(mixer.SetFloat("music_vol", 35));
    EXPECT_TRUE(mixer.GetFloat("music_vol", value));
    EXPECT_FLOAT_EQ(value, 20);

    // Clearing drops the value set in code and returns to the -3 dB of the document.
    EXPECT_TRUE(mixer.ClearFloat("sfx_vol"));
    EXPECT_TRUE(mixer.GetFloat("sfx_vol", value));
    EXPECT_FLOAT_EQ(value, -3);

    // The group Master exists, but no parameter exposes it, so both calls return false. The marker
    // 7 shows that a failed GetFloat leaves its output alone.
    value = 7;
    EXPECT_FALSE(mixer.SetFloat("master_vol", 0));
    EXPECT_FALSE(mixer.GetFloat("master_vol", value));
    EXPECT_EQ(value, 7);
}

TEST_F(AudioMixerTest, DefectsAreLoggedOnceAndTheRestIsBuilt) {
    // Each defect stands beside sound entries. "Mastr" is a misspelt parent, and "music_vol" is
    // exposed twice with different groups so that the test can see which one wins.
    Document("sounds/Defective", R"({"type": "AudioMixer", "name": "Defective", "fields": {
        "groups": [{"name": "Master"}, {"name": ""}, {"name": "Master"}, {"name": "Music", "parent": "Mastr"}],
        "exposedParameters": [{"name": "music_vol", "group": "Music"}, {"name": "music_vol", "group": "Master"},
                              {"name": "sfx_vol", "group": "SFX"}, {"name": "", "group": "Master"}]}})");
    auto& mixer = *Resources::Load<AudioMixer>("sounds/Defective");
    // The unnamed and the repeated group are dropped, but the group with the unknown parent is
    // kept. Its path is plain "Music", since it now stands at the root.
    EXPECT_EQ(Paths(mixer.Groups()), (std::vector<std::string>{"Master", "Music"}));
    EXPECT_TRUE(mixer.SetFloat("music_vol", -10));
    EXPECT_FLOAT_EQ(mixer.FindGroup("Music")->Volume(), -10) << "the first exposure of a name wins";
    EXPECT_FALSE(mixer.SetFloat("sfx_vol", -10));
    // Asks for the groups once more, so that the count of lines at the end also proves that the
    // defects are not logged again.
    mixer.Groups();

    const std::string prefix = "AudioMixer 'Defective': ";
    for (const std::string problem :
         {"a group has no name", "the group name 'Master' is used twice",
          "the group 'Music' names the unknown parent 'Mastr' (a parent comes before its children); it is kept at the root",
          "the parameter 'music_vol' is exposed twice", "the parameter 'sfx_vol' names the unknown group 'SFX'",
          "a parameter has no name"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, prefix + problem)) << problem;
    EXPECT_EQ(log.Lines().size(), 6u);
}

TEST_F(AudioMixerTest, MixersMadeInCodeGrowAsGroupsAreAdded) {
    auto* mixer = Asset::Create<AudioMixer>();
    AudioMixerGroup* master = mixer->AddGroup("Master", "", -6);
    AudioMixerGroup* sfx = mixer->AddGroup("SFX", "Master");
    // A name can be used once per mixer; a repeated one gives null, and the first group keeps its
    // place and settings.
    EXPECT_EQ(mixer->AddGroup("SFX"), nullptr);
    mixer->ExposeVolume("sfx_vol", "SFX");
    EXPECT_TRUE(mixer->SetFloat("sfx_vol", -6));
    EXPECT_EQ(sfx->Parent(), master);
    // SFX starts at 0 dB and is set to -6 through the parameter, which with Master's -6 makes -12.
    EXPECT_NEAR(sfx->Gain(), Gain(-12), 1e-6f);
}

TEST_F(AudioMixerTest, ContentRoutesASourceThroughItsGroup) {
    // No Blip.wav is written here; the test only compares the file name that the clip took from
    // its document.
    Document("sounds/Blip", R"({"type": "AudioClip", "fields": {"file": "Blip.wav"}})");
    Document("scenes/Park", R"({"objects": [
        {"name": "Speaker", "components": [{"type": "AudioSource", "fields": {
            "clip": "sounds/Blip", "outputAudioMixer": "sounds/Mixer", "outputAudioMixerGroup": "UI",
            "volume": 0.5, "loop": true, "playOnAwake": false}}]},
        {"name": "Lost", "components": [{"type": "AudioSource", "fields": {
            "clip": "sounds/Blip", "outputAudioMixer": "sounds/Mixer", "outputAudioMixerGroup": "Missing",
            "playOnAwake": false}}]}]})");
    Scene& scene = SceneManager::CreateScene("Park");
    // The scene document names the mixer and the group separately, so the group is looked up by
    // name within that mixer while the source is being set up.
    SceneDocument::Load("Park", scene);
    auto* source = GameObject::Find("Speaker")->GetComponent<AudioSource>();
    EXPECT_EQ(source->OutputAudioMixerGroup(), Mixer().FindGroup("UI"));
    EXPECT_EQ(source->Clip()->File(), "Blip.wav");
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(source->Loop());
    EXPECT_FALSE(source->IsPlaying());

    // A copied object must be routed like its original, to the very same group and not to a copy
    // of it.
    GameObject* copy = GameObject::Instantiate(*source->GetGameObject());
    EXPECT_EQ(copy->GetComponent<AudioSource>()->OutputAudioMixerGroup(), Mixer().FindGroup("UI"));

    auto* lost = GameObject::Find("Lost")->GetComponent<AudioSource>();
    // A missing group does not stop the source. It has no group, still plays, and the warning
    // names the source, the mixer and the group.
    EXPECT_EQ(lost->OutputAudioMixerGroup(), nullptr);
    lost->Play();
    EXPECT_TRUE(lost->IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AudioSource 'Lost': the mixer 'Mixer' has no group 'Missing'; "
                                                "playing straight to the listener"));
}

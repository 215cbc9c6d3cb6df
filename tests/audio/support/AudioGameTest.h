/*
 * Constructing the fixture starts a whole game, and the static helpers then look up sources, mixer
 * values and heard sounds in the run that is live. Time moves only when a test runs the host.
 * Callbacks made by Note append to one journal, so a test can compare their order.
 */
#pragma once
// The game started over its own content (with its audio component and mixer), a journal for callbacks,
// silent clips of a chosen length made in code, and what the run heard.

#include "../../localization/support/GameRun.h"
#include "../../platform/files/TempFolder.h"

#include "audio/AudioManager.h"
#include "core/events/Callback.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioProbe.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Fernix::Testing {

class AudioGameTest : public ::testing::Test {
protected:
    static constexpr int rate = 8000;

    AudioGameTest() { Start(); }

    void Start() {
        // Without this the new run would be built while the old one still lived, over the same
        // data folder.
        run.reset();
        run = std::make_unique<GameRun>(data.Path(), Platform::SystemLanguage::English);
        EXPECT_TRUE(run->RunUntilReady());
    }
    void RunSeconds(double seconds) { run->host->RunSeconds(seconds); }

    static Platform::AudioClip* Clip(const std::string& name, float seconds) {
        // One channel, so 0.25 s becomes 2000 samples. Rounding keeps a product just under a whole
        // number from losing one.
        return Platform::AudioClip::Create(name, static_cast<int>(std::lround(seconds * rate)), 1, rate);
    }
    static Platform::GameObject* SourceObject(const std::string& clipName) {
        return Platform::GameObject::Find("AudioSource | " + clipName);
    }
    static const Platform::HeardSound* Heard(const std::string& clipName) {
        return Platform::AudioProbe::LastHeard(clipName);
    }
    static int TimesHeard(const std::string& clipName) { return Platform::AudioProbe::TimesHeard(clipName); }
    static Platform::AudioMixer& Mixer() { return *Audio::AudioManager::Mixer(); }
    static float Parameter(const char* name) {
        float value = 0.0f;
        EXPECT_TRUE(Mixer().GetFloat(name, value)) << name;
        return value;
    }
    Callback<> Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }

    Platform::Testing::TempFolder data;
    std::vector<std::string> journal;
    // Declared last and so destroyed first, while the journal and the folder still exist.
    std::unique_ptr<GameRun> run;
};

} // namespace Fernix::Testing

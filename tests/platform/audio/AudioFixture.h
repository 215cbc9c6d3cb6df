#pragma once
// A fresh engine with helpers for audio: tone clips, sources on their own scene objects, and
// content documents written to a temporary content folder.

#include "../files/TempFolder.h"
#include "../support/EngineFixture.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/files/Files.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Fernix::Platform::Testing {

class AudioFixture : public EngineFixture {
protected:
    // Frame times that add up exactly, so positions can be compared exactly.
    static constexpr float frame = 0.125f;
    static constexpr int rate = 8000;

    AudioFixture() {
        RegisterAudioTypes();
        Resources::SetRoot(content.Path());
        AudioClip::SetSoundFolder(sounds.Path());
    }

    // A sine of `hertz` at `amplitude`, mono at 8 kHz unless told.
    static AudioClip* Tone(float seconds, float hertz = 440.0f, float amplitude = 1.0f, int frequency = rate) {
        const int frames = static_cast<int>(std::lround(seconds * frequency));
        AudioClip* clip = AudioClip::Create("Tone", frames, 1, frequency);
        std::vector<float> samples(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i)
            samples[static_cast<std::size_t>(i)] =
                amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / frequency);
        clip->SetData(samples, 0);
        return clip;
    }

    static AudioSource* Source(AudioClip* clip, const std::string& name = "Source") {
        AudioSource* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(clip);
        return source;
    }

    void Document(const std::string& path, const std::string& json) const {
        const std::filesystem::path file = content / (path + ".json");
        Files::CreateFolder(file.parent_path());
        Files::WriteAllText(file, json);
    }

    TempFolder content;
    TempFolder sounds;
};

} // namespace Fernix::Platform::Testing

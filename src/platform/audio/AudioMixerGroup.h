#pragma once
// One group of a mixer: a volume in decibels applied to everything routed through it and on
// to its parent. A group lives as long as its mixer.

#include "platform/objects/Object.h"

#include <string>

namespace Fernix::Platform {

class AudioMixer;

class AudioMixerGroup final : public Object {
    FERNIX_REFLECTED(AudioMixerGroup)
public:
    AudioMixer* Mixer() const { return m_mixer; }
    AudioMixerGroup* Parent() const { return m_parent; }
    // The names from the root group down to this one, joined by '/': "Master/SFX".
    const std::string& Path() const { return m_path; }

    float Volume() const { return m_volume; }
    // Clamped to [-80, 20] dB.
    void SetVolume(float decibels);
    // The linear gain of this group and every group above it.
    float Gain() const;

    static void Describe(TypeBuilder<AudioMixerGroup>& t);

protected:
    void DestroyNow() override {}

private:
    friend class AudioMixer;
    AudioMixer* m_mixer = nullptr;
    AudioMixerGroup* m_parent = nullptr;
    std::string m_path;
    float m_volume = 0.0f;
    float m_authoredVolume = 0.0f;
};

} // namespace Fernix::Platform

/*
 * Stores one group's volume in decibels and works out its effective gain afresh on each call, so a
 * change to a parent is heard at once.
 */
#include "platform/audio/AudioMixerGroup.h"

#include "platform/audio/Decibels.h"

namespace Fernix::Platform {

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& t) { t.Name("AudioMixerGroup").Base<Object>(); }

void AudioMixerGroup::SetVolume(float decibels) { m_volume = Decibels::Clamp(decibels); }

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    // Gains multiply: 0.5 under a parent at 0.5 gives 0.25.
    for (const AudioMixerGroup* group = this; group; group = group->m_parent) gain *= Decibels::ToGain(group->m_volume);
    return gain;
}

} // namespace Fernix::Platform

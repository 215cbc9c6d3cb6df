/*
 * Keeps a log of sounds by sampling the model's voices each time Listen is called. Voice ids
 * separate a sound that plays on from a new one, and the queries search the log by clip name.
 */
#include "platform/audio/AudioProbe.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioModel.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioState.h"
#include "platform/context/Context.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace Fernix::Platform {

namespace {

struct AudioProbeState {
    std::vector<HeardSound> heard;
    std::unordered_set<std::uint64_t> heardVoices;
};

AudioProbeState& Probe() { return Context::Current().State<AudioProbeState>(); }

HeardSound SoundOf(const SourcedVoice& sourced) {
    const AudioMixerGroup* group = sourced.source.OutputAudioMixerGroup();
    const GameObject* object = sourced.source.GetGameObject();
    // The names are copied into strings, so an entry stays readable after its source or clip is
    // gone.
    return {std::string(sourced.clip), group ? group->Name() : std::string(),
            object ? object->Name() : sourced.source.Name(), sourced.volume, sourced.voice.pitch};
}

} // namespace

void AudioProbe::Listen() {
    // Uses the lookup that does not create the audio state, so listening alone never sets it up.
    if (!FindAudioState()) return; // nothing has made a sound yet
    AudioProbeState& probe = Probe();
    AudioModel::ForEachVoice([&probe](const SourcedVoice& sourced) {
        // A looping clip keeps its id when it wraps and counts once; a second Play takes a new id
        // and counts again.
        if (probe.heardVoices.insert(sourced.voice.id).second) probe.heard.push_back(SoundOf(sourced));
    });
}

const std::vector<HeardSound>& AudioProbe::Heard() { return Probe().heard; }

int AudioProbe::TimesHeard(std::string_view clip) {
    return static_cast<int>(std::ranges::count(Heard(), clip, &HeardSound::clip));
}

const HeardSound* AudioProbe::LastHeard(std::string_view clip) {
    // Reverse iterators, not a reversed view: clang 14 (the fuzz preset) cannot compile the view.
    const std::vector<HeardSound>& heard = Heard();
    const auto last = std::find_if(heard.rbegin(), heard.rend(),
                                   [clip](const HeardSound& sound) { return sound.clip == clip; });
    // Points into the growing log, so a later Listen that adds an entry can invalidate it.
    return last == heard.rend() ? nullptr : &*last;
}

} // namespace Fernix::Platform

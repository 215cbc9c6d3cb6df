#pragma once
// The audio model's state in the application context (engine internal): the sources and
// listeners that are enabled, and the listener's class-wide volume and pause.

#include <cstdint>
#include <vector>

namespace Fernix::Platform {

class AudioListener;
class AudioSource;

struct AudioState {
    // Hooks the advance of every play position into the frame.
    AudioState();

    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
    float listenerVolume = 1.0f;
    bool listenerPaused = false;
    std::uint64_t nextVoiceId = 1;
};

AudioState& TheAudioState();
// None when nothing has used audio yet (so teardown does not create it).
AudioState* FindAudioState();

} // namespace Fernix::Platform

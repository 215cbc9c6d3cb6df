/*
 * Registers enabled listeners in the shared audio state, where AudioModel takes the front one's
 * position, and keeps the class-wide volume and pause there too.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioState.h"
#include "platform/context/Context.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Fernix::Platform {

void AudioListener::Describe(TypeBuilder<AudioListener>& t) { t.Name("AudioListener").Base<Behaviour>(); }

AudioListener::~AudioListener() {
    // Destruction may come when there is no context or audio state; when there is one, a pointer
    // left in the list would dangle.
    if (AudioState* state = Context::HasCurrent() ? FindAudioState() : nullptr) std::erase(state->listeners, this);
}

float AudioListener::Volume() { return TheAudioState().listenerVolume; }

void AudioListener::SetVolume(float volume) {
    // NaN would pass through clamp unchanged.
    if (!std::isfinite(volume)) throw std::invalid_argument("the listener volume must be a finite number");
    TheAudioState().listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::IsPaused() { return TheAudioState().listenerPaused; }
void AudioListener::SetPaused(bool paused) { TheAudioState().listenerPaused = paused; }

// A re-enabled listener joins at the back, behind those still enabled.
void AudioListener::OnEnable() { TheAudioState().listeners.push_back(this); }
void AudioListener::OnDisable() { std::erase(TheAudioState().listeners, this); }

} // namespace Fernix::Platform

/*
 * Turns the enabled sources into voices whose gain is already worked out. A hook installed with
 * the shared state moves the play positions after each update; ForEachVoice then walks the same
 * source list and reads those positions without moving them. ActiveVoices, MixInto and the probe
 * all draw on that one walk, so they agree on what sounds and in which order.
 */
#include "platform/audio/AudioModel.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioState.h"
#include "platform/context/Context.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/loop/Time.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"

#include <optional>

namespace Fernix::Platform {

AudioState::AudioState() {
    PlayerLoop::AddHook(LoopPhase::AfterUpdate, [] { AudioModel::Advance(Time::UnscaledDeltaTime()); });
}

AudioState& TheAudioState() { return Context::Current().State<AudioState>(); }
AudioState* FindAudioState() { return Context::Current().FindState<AudioState>(); }

void AudioModel::Advance(double seconds) {
    const AudioState& state = TheAudioState();
    if (state.listenerPaused) return;
    // A source's Advance must not enable or disable sources: that changes this list and
    // invalidates the loop.
    for (AudioSource* source : state.sources) source->Advance(seconds);
}

std::vector<AudioVoice> AudioModel::ActiveVoices() {
    std::vector<AudioVoice> voices;
    ForEachVoice([&voices](const SourcedVoice& sourced) { voices.push_back(sourced.voice); });
    return voices;
}

void AudioModel::ForEachVoice(const std::function<void(const SourcedVoice&)>& visit) {
    const AudioState& state = TheAudioState();
    if (state.listenerPaused) return;
    std::optional<Vector3> listener;
    // Without an enabled listener the pointer passed on is null, and Gain then leaves out distance
    // attenuation.
    if (!state.listeners.empty()) listener = state.listeners.front()->GetTransform().Position();
    for (const AudioSource* source : state.sources)
        VisitVoices(*source, listener ? &*listener : nullptr, visit);
}

void AudioModel::VisitVoices(const AudioSource& source, const Vector3* listener,
                             const std::function<void(const SourcedVoice&)>& visit) {
    if (source.m_paused) return;
    const float gain = Gain(source, listener);
    const float pitch = source.Pitch();
    if (source.ClipPlaying()) {
        const AudioClip& clip = *source.Clip();
        // The visited value borrows its source and clip name, so a visitor copies what it keeps.
        visit({source, clip.Name(), source.Volume(),
               {source.m_voiceId, clip.Data(), source.m_position, gain, pitch, source.Loop()}});
    }
    for (const AudioSource::OneShot& shot : source.m_oneShots)
        visit({source, shot.clip, source.Volume() * shot.volumeScale,
               {shot.voiceId, shot.data, shot.position, gain * shot.volumeScale, pitch, false}});
}

float AudioModel::Gain(const AudioSource& source, const Vector3* listener) {
    // A muted source still yields voices and keeps advancing, so unmuting resumes further along,
    // not where it was muted.
    if (source.Mute()) return 0.0f;
    const AudioMixerGroup* group = source.OutputAudioMixerGroup();
    float gain = source.Volume() * (group ? group->Gain() : 1.0f) * TheAudioState().listenerVolume;
    const float blend = source.SpatialBlend();
    if (blend > 0.0f && listener) {
        const float attenuation = source.Attenuation(Vector3::Distance(source.GetTransform().Position(), *listener));
        // Blends from no attenuation to full: attenuation 0.25 at blend 0.5 gives 1 - 0.75 × 0.5 =
        // 0.625.
        gain *= 1.0f + (attenuation - 1.0f) * blend;
    }
    return gain;
}

void AudioModel::MixInto(float* stereoOut, int frames, int outputRate) {
    MixVoices(ActiveVoices(), stereoOut, frames, outputRate);
}

} // namespace Fernix::Platform

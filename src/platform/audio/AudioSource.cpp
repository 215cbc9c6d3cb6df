/*
 * Holds the playback state of one source: a clip that is stopped, playing or finished, a separate
 * pause flag, and a list of one-shots that run independently of the clip's state. Enabling puts
 * the source on the shared list, through which the model calls Advance each frame; disabling stops
 * it and takes it off. Public calls only change this state, and the model reads it to build
 * voices.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioState.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Fernix::Platform {

namespace {

float Finite(float value, const char* what) {
    // Rejected here because std::clamp in the getters would let a NaN through.
    if (!std::isfinite(value)) throw std::invalid_argument(std::string("the ") + what + " must be a finite number");
    return value;
}

} // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    using S = AudioSource;
    t.Name("AudioSource").Base<Behaviour>();
    t.Field("clip", &S::m_clip).Field("outputAudioMixer", &S::m_outputMixer);
    t.Field("outputAudioMixerGroup", &S::m_outputGroup).Field("volume", &S::m_volume).Field("pitch", &S::m_pitch);
    t.Field("spatialBlend", &S::m_spatialBlend).Field("minDistance", &S::m_minDistance);
    t.Field("maxDistance", &S::m_maxDistance).Field("loop", &S::m_loop).Field("mute", &S::m_mute);
    t.Field("playOnAwake", &S::m_playOnAwake);
}

AudioSource::~AudioSource() {
    // The shared list holds raw pointers, so the source must leave it before it dies. At teardown
    // there may be no context or audio state left, and neither is created for this.
    if (AudioState* state = Context::HasCurrent() ? FindAudioState() : nullptr) std::erase(state->sources, this);
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == m_clip.Get()) return;
    // Only the clip is stopped: one-shots sound on and a pause stays in force.
    StopClip();
    m_clip = clip;
}

AudioMixerGroup* AudioSource::OutputAudioMixerGroup() const {
    return m_outputMixer ? m_outputMixer->FindGroup(m_outputGroup) : nullptr;
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    // The group is kept as mixer plus name and looked up again on each use, the same form that
    // content gives.
    m_outputMixer = group ? group->Mixer() : nullptr;
    m_outputGroup = group ? group->Name() : std::string();
}

float AudioSource::Volume() const { return std::clamp(m_volume, 0.0f, 1.0f); }
void AudioSource::SetVolume(float volume) { m_volume = Finite(volume, "volume"); }
float AudioSource::Pitch() const { return std::clamp(m_pitch, 0.0f, 3.0f); }
void AudioSource::SetPitch(float pitch) { m_pitch = Finite(pitch, "pitch"); }
float AudioSource::SpatialBlend() const { return std::clamp(m_spatialBlend, 0.0f, 1.0f); }
void AudioSource::SetSpatialBlend(float blend) { m_spatialBlend = Finite(blend, "spatial blend"); }

void AudioSource::SetDistances(float minDistance, float maxDistance) {
    if (!(Finite(minDistance, "minimum distance") > 0.0f) || !(Finite(maxDistance, "maximum distance") >= minDistance))
        throw std::invalid_argument("the distances must satisfy 0 < minDistance <= maxDistance");
    m_minDistance = minDistance;
    m_maxDistance = maxDistance;
}

float AudioSource::Time() const { return m_clip ? m_clip->Data()->FramesToSeconds(m_position) : 0.0f; }

void AudioSource::SetTime(float seconds) {
    // Without a clip the rate counts as 0, so the position becomes 0.
    Seek(static_cast<double>(Finite(seconds, "play position")) * (m_clip ? m_clip->Frequency() : 0));
}

int AudioSource::TimeSamples() const { return static_cast<int>(m_position); }
void AudioSource::SetTimeSamples(int frames) { Seek(frames); }

void AudioSource::Seek(double frames) {
    // A finished clip becomes a stopped one, so that Play starts where asked.
    if (m_state == PlayState::Finished) m_state = PlayState::Stopped;
    m_position = std::clamp(frames, 0.0, m_clip ? static_cast<double>(m_clip->Samples()) : 0.0);
}

// Already true while a delayed start is waiting, although ClipPlaying yields no voice until the
// delay has run out.
bool AudioSource::IsPlaying() const { return m_state == PlayState::Playing && !m_paused; }

void AudioSource::Play() {
    if (!CanPlay("Play", Clip())) return;
    if (m_outputMixer && !OutputAudioMixerGroup())
        Log::Warning(Label() + ": the mixer '" + m_outputMixer->Name() + "' has no group '" +
                     m_outputGroup + "'; playing straight to the listener");
    // A stopped source keeps its position: after SetTimeSamples(1000), the first Play starts at
    // frame 1000, a second one at 0.
    if (m_state != PlayState::Stopped) m_position = 0.0;
    m_state = PlayState::Playing;
    // The flag is shared, so Play also releases one-shots held by Pause.
    m_paused = false;
    m_delay = 0.0;
    m_voiceId = TheAudioState().nextVoiceId++;
}

void AudioSource::PlayDelayed(float delaySeconds) {
    const float delay = Finite(delaySeconds, "delay");
    Play();
    // Set after Play, which resets the delay to 0. A bad number has already raised before playback
    // was touched.
    if (m_state == PlayState::Playing) m_delay = std::max(0.0f, delay);
}

void AudioSource::Pause() { m_paused = true; }
void AudioSource::UnPause() { m_paused = false; }

void AudioSource::Stop() {
    StopClip();
    m_paused = false;
    m_oneShots.clear();
}

void AudioSource::StopClip() {
    m_state = PlayState::Stopped;
    m_position = 0.0;
    m_delay = 0.0;
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    const float scale = Finite(volumeScale, "one-shot volume scale");
    if (!CanPlay("PlayOneShot", clip)) return;
    // The shot holds its own name and sample data, so it does not need the clip afterwards. On a
    // paused source it is added but held until the pause ends. A negative scale becomes 0; there
    // is no upper limit.
    m_oneShots.push_back(
        {TheAudioState().nextVoiceId++, clip->Name(), clip->Data(), 0.0, std::max(0.0f, scale)});
}

std::string AudioSource::Label() const {
    return "AudioSource '" + (GetGameObject() ? GetGameObject()->Name() : Name()) + "'";
}

bool AudioSource::CanPlay(const char* operation, const AudioClip* clip) const {
    const char* problem = !IsActiveAndEnabled() ? "the source is disabled" : !clip ? "no clip" : nullptr;
    if (problem) Log::Warning(Label() + ": cannot " + operation + ": " + problem);
    return problem == nullptr;
}

float AudioSource::Attenuation(float distance) const {
    // Authored distances are not checked on load: keep them usable here.
    const float nearest = std::max(m_minDistance, 1e-3f);
    // Raised to at least the nearest distance, since std::clamp needs its lower bound not to
    // exceed its upper.
    const float farthest = std::max(m_maxDistance, nearest);
    // With distances 1 and 500, a listener at 0.5 gets 1, at 4 gets 0.25, and from 500 on stays at
    // 0.002.
    return nearest / std::clamp(distance, nearest, farthest);
}

void AudioSource::OnEnable() {
    TheAudioState().sources.push_back(this);
    // The clip is checked first, so a source without one enables without Play's warning.
    if (m_playOnAwake && Clip()) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(TheAudioState().sources, this);
}

void AudioSource::Advance(double seconds) {
    if (m_paused) return;
    // Comes before the state check, so one-shots run on while the clip is stopped, finished or
    // still delayed.
    AdvanceOneShots(seconds);
    if (m_state != PlayState::Playing) return;
    // Only the part of the frame after the delay moves the clip: with 0.01 s left in a 0.016 s
    // frame, it plays 0.006 s.
    const double waited = std::min(m_delay, seconds);
    m_delay -= waited;
    const AudioClip* clip = Clip();
    if (!clip) return StopClip(); // the clip was destroyed
    const std::shared_ptr<const AudioSampleData> data = clip->Data();
    const auto length = static_cast<double>(data->Frames());
    m_position += (seconds - waited) * data->frequency * Pitch();
    if (m_position < length) return;
    if (m_loop && length > 0.0) {
        // The remainder handles several passes in one step: position 2350 in a 1000-frame clip
        // becomes 350. An empty clip never gets here, as a remainder by 0 is not a number; it
        // finishes instead.
        m_position = std::fmod(m_position, length);
    } else {
        // Resting exactly on the end makes Time equal the clip's length, and Finished tells the
        // next Play to rewind.
        m_position = length;
        m_state = PlayState::Finished;
    }
}

void AudioSource::AdvanceOneShots(double seconds) {
    const double pitch = Pitch();
    std::erase_if(m_oneShots, [&](OneShot& shot) {
        shot.position += seconds * shot.data->frequency * pitch;
        // A shot is dropped in the same pass that takes it to its end, so it yields no voice after
        // that.
        return shot.position >= static_cast<double>(shot.data->Frames());
    });
}

} // namespace Fernix::Platform

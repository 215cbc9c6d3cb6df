/*
 * Plays a clip on a scene object made for it and follows it to its end. Handles share one
 * AudioPlayerState, and the constructor subscribes a copy of the handle to AudioManager's check
 * event. Each frame Check compares the source's time with the clip's length and either replays or
 * finishes the sound. Stop and Destroy remove the scene object but not the subscription, which the
 * next Check drops when it finds no live source.
 */
#include "audio/AudioPlayer.h"

#include "audio/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/events/Delegate.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

#include <stdexcept>

namespace Fernix::Audio {

using Platform::AudioClip;
using Platform::AudioSource;
using Platform::Ref;

namespace Detail {
struct AudioPlayerState {
    Ref<AudioSource> audioSource;
    Ref<AudioClip> clip;
    bool looping = false;
    SoundType soundType = SoundType::SFX;
    Callback<> onPause;
    Callback<> onComplete;
    Callback<> onStop;
};
} // namespace Detail

namespace {

using Detail::AudioPlayerState;

// What the check's subscription is known by: its player's state and this key.
const char checkKey = 0;

Platform::Delegate<void()> CheckSubscription(const std::shared_ptr<AudioPlayerState>& state,
                                             std::function<void()> check) {
    // The state's address and the key identify the delegate, so Check can remove the subscription
    // by passing an empty function with the same pair.
    return Platform::Delegate<void()>::Bound(state.get(), &checkKey, std::move(check));
}

void Call(const Callback<>& callback) {
    if (callback) callback();
}

Platform::AudioMixerGroup* OutputGroup(SoundType soundType) {
    Platform::AudioMixer* mixer = AudioManager::Mixer();
    if (!mixer) return nullptr;
    // When several groups match, the first is used; without a mixer or a match the source gets no
    // group.
    const auto groups = mixer->FindMatchingGroups(soundType == SoundType::SFX ? "SFX" : "Music");
    return groups.empty() ? nullptr : groups.front();
}

} // namespace

AudioPlayer::AudioPlayer(AudioClip* clip, SoundType soundType) {
    if (!clip) throw std::invalid_argument("An audio player needs a clip to play");
    // The state must exist before the subscription below copies this handle; a copy made earlier
    // would be none, and its Check would throw.
    m_state = std::make_shared<AudioPlayerState>();
    // The subscription holds the player, so a sound nobody keeps a handle to still plays and ends.
    AudioManager::CheckEvent().Add(
        CheckSubscription(m_state, [player = *this]() mutable { player.Check(); }));
    m_state->soundType = soundType;
    m_state->clip = clip;
    Platform::Log::Info("New audioSource | " + clip->Name());

    Platform::GameObject* object = Platform::GameObject::Create("AudioSource | " + clip->Name());
    AudioSource* source = object->AddComponent<AudioSource>();
    m_state->audioSource = source;
    // The source itself never loops, even for a looping player: Check has to see the clip reach
    // its end to call onComplete and restart it.
    source->SetLoop(false);
    source->SetSpatialBlend(0.0f);
    source->SetClip(clip);
    source->SetTime(0.0f);
    source->SetOutputAudioMixerGroup(OutputGroup(soundType));
    source->Play();
}

Detail::AudioPlayerState& AudioPlayer::State() const {
    if (!m_state) throw std::logic_error("The audio player is none");
    return *m_state;
}

// A source whose scene object is being destroyed counts as gone already.
AudioSource* AudioPlayer::LiveSource() const {
    AudioSource* source = State().audioSource.Get();
    if (!source || !source->IsAlive()) return nullptr;
    const Platform::GameObject* object = source->GetGameObject();
    return object && object->IsAlive() ? source : nullptr;
}

AudioSource* AudioPlayer::Source() const {
    return LiveSource();
}

AudioClip* AudioPlayer::Clip() const {
    return State().clip.Get();
}

SoundType AudioPlayer::GetSoundType() const {
    return State().soundType;
}

bool AudioPlayer::Looping() const {
    return State().looping;
}

AudioPlayer& AudioPlayer::Loop(bool loop) {
    State().looping = loop;
    return *this;
}

AudioPlayer& AudioPlayer::Volume(float vol) {
    // With the source gone the setting is dropped, yet the handle is still returned so that a
    // chain of calls goes on.
    if (AudioSource* source = LiveSource()) source->SetVolume(vol);
    return *this;
}

AudioPlayer& AudioPlayer::Pitch(float pitch) {
    if (AudioSource* source = LiveSource()) source->SetPitch(pitch);
    return *this;
}

AudioPlayer& AudioPlayer::OnPause(Callback<> callback) {
    State().onPause += callback;
    return *this;
}

AudioPlayer& AudioPlayer::OnComplete(Callback<> callback) {
    State().onComplete += callback;
    return *this;
}

AudioPlayer& AudioPlayer::OnStop(Callback<> callback) {
    State().onStop += callback;
    return *this;
}

void AudioPlayer::Play() {
    if (AudioSource* source = LiveSource()) source->Play();
}

void AudioPlayer::Play(Callback<> onCompleteCallback) {
    Play();
    // The callback is added to those already there and stays, so it also runs at the end of later
    // passes.
    OnComplete(std::move(onCompleteCallback));
}

void AudioPlayer::Pause() {
    if (AudioSource* source = LiveSource()) source->Pause();
    Call(State().onPause);
}

void AudioPlayer::Stop() {
    if (AudioSource* source = LiveSource()) source->Stop();
    // onStop runs before Destroy, so a callback can still reach the source through its handle.
    Call(State().onStop);
    Destroy();
}

void AudioPlayer::Destroy() {
    if (AudioSource* source = LiveSource()) Platform::Object::Destroy(source->GetGameObject());
}

void AudioPlayer::Fade(float volume, float time) {
    AudioSource* source = LiveSource();
    if (!source) return;
    Platform::Tween tween =
        Platform::Tweens::To(*source, &AudioSource::Volume, &AudioSource::SetVolume, volume, time);
    // The callback holds a copy of the handle, which keeps the player's state until the tween lets
    // go of it.
    if (volume == 0.0f) tween.OnComplete([player = *this]() mutable { player.Stop(); });
}

void AudioPlayer::Check() {
    AudioSource* source = LiveSource();
    if (!source) {
        AudioManager::CheckEvent().Remove(CheckSubscription(m_state, [] {}));
        return;
    }
    const AudioClip* clip = Clip();
    // A 3 second clip at 1.2 seconds returns here, and at 3.0 goes on to finish. A clip that no
    // longer exists counts as played through.
    if (clip && source->Time() < clip->Length()) return;
    Call(State().onComplete);
    // Read after onComplete, so a callback that calls Loop(false) ends the sound on this pass.
    if (Looping()) {
        Play();
    } else {
        Call(State().onStop);
        Destroy();
    }
}

} // namespace Fernix::Audio

#pragma once
// One playing sound: a handle to a sound source on a scene object of its own ("AudioSource | " + the
// clip's name), routed to the mixer group of its sound type. Copies of a handle control the same
// player; a default handle is none, and using it raises std::logic_error.
//
// The audio component's per-frame check ends the player when its clip has played through: it calls
// onComplete, then plays again from the start when looping, or calls onStop and destroys the source.
// Once the source is gone the handle stays valid but its operations leave the sound alone. A player's
// callbacks live as long as its handles: one that holds a handle to its own player keeps it for the run.
//
//   AudioClipExtensions::Play(clip).Volume(0.4f).OnComplete(next);

#include "audio/SoundType.h"
#include "core/events/Callback.h"

#include <memory>

namespace Fernix::Platform {
class AudioClip;
class AudioSource;
} // namespace Fernix::Platform

namespace Fernix::Audio {

namespace Detail {
struct AudioPlayerState;
}

class AudioPlayer {
public:
    AudioPlayer() = default;
    // Starts playing clip at once. Raises std::invalid_argument for a none clip.
    AudioPlayer(Platform::AudioClip* clip, SoundType soundType);

    explicit operator bool() const { return m_state != nullptr; }
    bool operator==(const AudioPlayer& other) const = default;

    // None once the source's scene object is destroyed.
    Platform::AudioSource* Source() const;
    Platform::AudioClip* Clip() const;
    SoundType GetSoundType() const;
    bool Looping() const;

    // Replay when the clip ends (done by the check, so onComplete runs at the end of every pass).
    AudioPlayer& Loop(bool loop);
    // 0 to 1 on the source.
    AudioPlayer& Volume(float vol);
    AudioPlayer& Pitch(float pitch);
    AudioPlayer& OnPause(Callback<> callback);
    AudioPlayer& OnComplete(Callback<> callback);
    AudioPlayer& OnStop(Callback<> callback);

    // Plays again from the start.
    void Play();
    void Play(Callback<> onCompleteCallback);
    // Pauses the source, then calls onPause.
    void Pause();
    // Stops the source, calls onStop, then destroys the source.
    void Stop();
    void Destroy();
    // Tweens the source volume to volume over time seconds; a fade to exactly 0 stops the player at
    // its end.
    void Fade(float volume, float time);

private:
    // The per-frame check, through AudioManager::CheckEvent.
    void Check();
    Detail::AudioPlayerState& State() const;
    Platform::AudioSource* LiveSource() const;

    std::shared_ptr<Detail::AudioPlayerState> m_state;
};

} // namespace Fernix::Audio

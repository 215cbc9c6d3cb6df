#pragma once
// A sound source on a scene object: plays its clip through a mixer group, and one-shots on top.
// The play position moves with the unscaled clock, scaled by the pitch; without looping the
// source stops when the position reaches the clip's end, and stays there until played again.
//
// Content names the output by its mixer and group: "outputAudioMixer": "sounds/DefaultAudioMixer",
// "outputAudioMixerGroup": "SFX". Disabling the source stops it; enabling it plays it again when
// playOnAwake is set.

#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Fernix::Platform {

class AudioClip;
class AudioMixer;
class AudioMixerGroup;
struct AudioSampleData;

class AudioSource final : public Behaviour {
    FERNIX_REFLECTED(AudioSource)
public:
    ~AudioSource() override;

    AudioClip* Clip() const { return m_clip.Get(); }
    // Another clip stops the source.
    void SetClip(AudioClip* clip);
    // None plays straight to the listener.
    AudioMixerGroup* OutputAudioMixerGroup() const;
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    // Setters raise std::invalid_argument for a number that is not finite; getters clamp.
    float Volume() const;       // 0 to 1
    void SetVolume(float volume);
    float Pitch() const;        // 0 to 3; no reverse play
    void SetPitch(float pitch);
    float SpatialBlend() const; // 0 = 2D, 1 = fully 3D
    void SetSpatialBlend(float blend);
    // 3D attenuation: full volume up to minDistance, then minDistance / distance until maxDistance.
    float MinDistance() const { return m_minDistance; }
    float MaxDistance() const { return m_maxDistance; }
    void SetDistances(float minDistance, float maxDistance);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool Mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { m_playOnAwake = playOnAwake; }

    // The play position in seconds and in sample frames; setting it is clamped to the clip.
    float Time() const;
    void SetTime(float seconds);
    int TimeSamples() const;
    void SetTimeSamples(int frames);
    // The clip is playing (not paused, stopped or finished); one-shots do not count.
    bool IsPlaying() const;

    // Restarts from the beginning, except after Stop or a new position, where it starts there.
    void Play();
    // Plays after `delaySeconds` of unscaled time.
    void PlayDelayed(float delaySeconds);
    // Pause and UnPause hold and release the clip and the one-shots.
    void Pause();
    void UnPause();
    // Stops the clip (back to position 0) and drops the one-shots.
    void Stop();
    // Plays `clip` once on top, at volumeScale × the source volume; it follows the source's settings.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // One-shots still sounding.
    std::size_t OneShotCount() const { return m_oneShots.size(); }

    static void Describe(TypeBuilder<AudioSource>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioModel;
    enum class PlayState { Stopped, Playing, Finished };
    struct OneShot {
        std::uint64_t voiceId;
        std::string clip; // its name: the clip may go while the shot still sounds
        std::shared_ptr<const AudioSampleData> data;
        double position;
        float volumeScale;
    };

    void StopClip();
    void Seek(double frames);
    void Advance(double seconds);
    void AdvanceOneShots(double seconds);
    bool CanPlay(const char* operation, const AudioClip* clip) const;
    // How log lines name this source: by its scene object.
    std::string Label() const;
    // The 3D gain at `distance` from the listener.
    float Attenuation(float distance) const;
    bool ClipPlaying() const { return m_state == PlayState::Playing && !m_paused && m_delay <= 0.0; }

    Ref<AudioClip> m_clip;
    Ref<AudioMixer> m_outputMixer;
    std::string m_outputGroup;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    float m_spatialBlend = 0.0f;
    float m_minDistance = 1.0f;
    float m_maxDistance = 500.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;

    PlayState m_state = PlayState::Stopped;
    bool m_paused = false;
    double m_position = 0.0; // sample frames
    double m_delay = 0.0;    // seconds before the clip starts
    std::uint64_t m_voiceId = 0;
    std::vector<OneShot> m_oneShots;
};

} // namespace Fernix::Platform

#pragma once
// Plays the game's voices on the output's own clock. The game hands over a snapshot of what is
// heard once a frame, while the sound card asks for sound in buffers of its own size at its own
// times; mixing every buffer from the game's play positions would repeat or skip bits. So each
// voice keeps the output's own play position from snapshot to snapshot (voices are matched by
// id), taking the game's only for a new voice or after a jump (a seek, a restart).
// The game moves its voices on at the end of every frame, before the snapshot, so a voice that
// started in that frame is already a frame into its clip; the output starts it that much earlier,
// or every sound would lose its attack and a tick shorter than two frames would barely sound.

#include "platform/audio/SoftwareMixer.h"

#include <vector>

namespace Fernix::Desktop {

class VoiceFollower {
public:
    // Seconds by which the game and the output may disagree before the game's position wins.
    static constexpr double kResyncSeconds = 0.2;

    // `advancedSeconds`: how far the game moved its voices on since the last snapshot.
    void Follow(std::vector<Platform::AudioVoice> snapshot, double advancedSeconds = 0.0);
    // Adds the next `frames` stereo frames into stereoOut and moves the voices on; voices that come
    // to their end are dropped.
    void Mix(float* stereoOut, int frames, int outputRate);

    const std::vector<Platform::AudioVoice>& Voices() const { return m_voices; }

private:
    std::vector<Platform::AudioVoice> m_voices;
};

} // namespace Fernix::Desktop

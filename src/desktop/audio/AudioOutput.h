#pragma once
// The sound card: an SDL audio device whose callback mixes the game's voices. The main thread
// hands over a snapshot of the voices once a frame; the callback, on SDL's audio thread, mixes
// them on its own clock (see VoiceFollower). The two meet only at a short lock around the
// snapshot. Without a device the game runs silent, and says so in one log line.

#include "desktop/audio/VoiceFollower.h"

#include <SDL_audio.h>
#include <mutex>

namespace Fernix::Desktop {

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool IsOpen() const { return m_device != 0; }
    int SampleRate() const { return m_sampleRate; }

    // What is heard from now on (AudioModel::ActiveVoices after a frame of `frameSeconds`).
    void Submit(std::vector<Platform::AudioVoice> voices, double frameSeconds);

private:
    static void Callback(void* self, Uint8* stream, int bytes);
    bool Open();

    std::mutex m_mutex;
    VoiceFollower m_voices;
    SDL_AudioDeviceID m_device = 0;
    int m_sampleRate = 0;
    bool m_subsystemStarted = false;
};

} // namespace Fernix::Desktop

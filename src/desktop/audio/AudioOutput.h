#pragma once
// The sound card: an SDL audio device whose callback asks our mixer for stereo float frames.
// Without a device the game runs silent, and says so in one log line. The callback runs on SDL's
// audio thread; a FrameLock held by the main thread while a frame changes the sounds keeps the
// mixer from reading them half-changed.

#include <SDL_audio.h>
#include <functional>

namespace Fernix::Desktop {

class AudioOutput {
public:
    // Fills `frames` interleaved stereo frames (already zeroed) at `outputRate` per second.
    using Mixer = std::function<void(float* stereoOut, int frames, int outputRate)>;

    explicit AudioOutput(Mixer mixer);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool IsOpen() const { return m_device != 0; }
    int SampleRate() const { return m_sampleRate; }

    class FrameLock {
    public:
        // Holds nothing for no output.
        explicit FrameLock(const AudioOutput* output);
        ~FrameLock();
        FrameLock(const FrameLock&) = delete;
        FrameLock& operator=(const FrameLock&) = delete;

    private:
        SDL_AudioDeviceID m_device;
    };

private:
    static void Callback(void* self, Uint8* stream, int bytes);
    bool Open();

    Mixer m_mixer;
    SDL_AudioDeviceID m_device = 0;
    int m_sampleRate = 0;
    bool m_subsystemStarted = false;
};

} // namespace Fernix::Desktop

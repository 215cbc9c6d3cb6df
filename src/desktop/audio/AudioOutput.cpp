/*
 * Opens a stereo float device and feeds it from a callback that mixes the latest voices. Submit,
 * on the caller's thread, and Callback, on SDL's, share m_voices, so both take m_mutex. When
 * opening fails, m_device stays 0 and Submit does nothing.
 */
#include "desktop/audio/AudioOutput.h"

#include "platform/log/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <span>

namespace Fernix::Desktop {

namespace {

constexpr int kChannels = 2;
constexpr int kPreferredRate = 48000;
constexpr Uint16 kBufferFrames = 1024; // about 21 ms: short enough to feel, long enough for a slow frame

} // namespace

AudioOutput::AudioOutput() {
    if (!Open())
        Platform::Log::Warning(
            fmt::format("Audio: no output device ({}); the game runs silent", SDL_GetError()));
}

AudioOutput::~AudioOutput() {
    // Closing the device stops the callback, which uses the mutex and voices, before those members
    // are destroyed.
    if (m_device) SDL_CloseAudioDevice(m_device);
    if (m_subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    m_subsystemStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kPreferredRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &AudioOutput::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the rate may differ from what was asked; SDL converts the rest, so the callback can
    // count on two float channels.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!m_device) return false;
    m_sampleRate = obtained.freq;
    // The device opens paused. Starting it after m_sampleRate is set keeps the callback from
    // dividing by a rate of 0.
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void AudioOutput::Submit(std::vector<Platform::AudioVoice> voices, double frameSeconds) {
    if (!m_device) return;
    const std::lock_guard lock(m_mutex);
    m_voices.Follow(std::move(voices), frameSeconds);
}

void AudioOutput::Callback(void* self, Uint8* stream, int bytes) {
    auto& output = *static_cast<AudioOutput*>(self);
    // Mixing adds to the buffer, so it must start as silence.
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    const int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
    std::span samples(reinterpret_cast<float*>(stream), static_cast<std::size_t>(frames * kChannels));
    {
        const std::lock_guard lock(output.m_mutex);
        output.m_voices.Mix(samples.data(), frames, output.m_sampleRate);
    }
    // Voices added together can pass full scale. This touches only SDL's buffer, so the lock is
    // already released.
    for (float& sample : samples)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

} // namespace Fernix::Desktop

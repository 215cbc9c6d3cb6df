/*
 * Sums voices into a stereo buffer, one voice after another. MixVoices checks its arguments once,
 * then MixVoice steps through each clip at a fractional position while FrameAt blends the two
 * nearest frames. Values are added to what the buffer holds and are not limited, so a caller that
 * wants only these voices must clear it first.
 */
#include "platform/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Fernix::Platform {

namespace {

// The left and right values at a fractional frame.
std::pair<float, float> FrameAt(const AudioSampleData& data, double position, bool loop) {
    const std::size_t frames = data.Frames();
    const auto first = static_cast<std::size_t>(position);
    // The last frame blends towards frame 0 when looping and with itself otherwise, so no read
    // passes the end. Position 2.25 gives three quarters of frame 2 and one quarter of frame 3.
    const std::size_t next = first + 1 < frames ? first + 1 : (loop ? 0 : first);
    const auto fraction = static_cast<float>(position - static_cast<double>(first));
    const auto channels = static_cast<std::size_t>(data.channels);
    const auto value = [&](std::size_t frame, std::size_t channel) {
        const float a = data.samples[frame * channels + channel];
        return a + (data.samples[next * channels + channel] - a) * fraction;
    };
    return {value(first, 0), value(first, channels - 1)};
}

void MixVoice(const AudioVoice& voice, float* stereoOut, int frames, int outputRate) {
    // The negated comparisons also turn away a NaN gain or pitch.
    if (!voice.data || !(voice.gain > 0.0f) || !(voice.pitch > 0.0f)) return;
    const AudioSampleData& data = *voice.data;
    const auto length = static_cast<double>(data.Frames());
    if (length == 0.0) return;
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 moves 0.5 per frame of 44100 Hz
    // output.
    const double step = static_cast<double>(voice.pitch) * data.frequency / outputRate;
    double position = std::max(0.0, voice.position);
    for (int i = 0; i < frames; ++i) {
        if (position >= length) {
            if (!voice.loop) return;
            // A single step can be longer than the whole clip, so subtracting the length once
            // would not be enough.
            position = std::fmod(position, length);
        }
        const auto [left, right] = FrameAt(data, position, voice.loop);
        stereoOut[2 * i] += voice.gain * left;
        stereoOut[2 * i + 1] += voice.gain * right;
        position += step;
    }
}

} // namespace

void MixVoices(std::span<const AudioVoice> voices, float* stereoOut, int frames, int outputRate) {
    if (frames < 0) throw std::invalid_argument("cannot mix a negative number of frames");
    if (outputRate < 1) throw std::invalid_argument("the output rate must be at least 1 Hz");
    if (frames > 0 && !stereoOut) throw std::invalid_argument("no output buffer to mix into");
    for (const AudioVoice& voice : voices) MixVoice(voice, stereoOut, frames, outputRate);
}

} // namespace Fernix::Platform

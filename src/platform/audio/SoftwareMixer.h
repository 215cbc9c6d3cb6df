#pragma once
// The software mixer: adds playing voices into interleaved stereo, resampling each by its pitch
// and its clip's rate with linear interpolation. Mono clips go to both channels.

#include "platform/audio/AudioSampleData.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Fernix::Platform {

// One sound being heard: a source's clip or one of its one-shots.
struct AudioVoice {
    // Stays the same while the voice plays on, so an output can follow it from one snapshot to the next.
    std::uint64_t id = 0;
    std::shared_ptr<const AudioSampleData> data;
    double position = 0.0; // sample frames into the clip
    float gain = 1.0f;     // everything applied: source volume, mute, mixer groups, listener
    float pitch = 1.0f;
    bool loop = false;
};

// Adds `frames` stereo frames at `outputRate` to stereoOut (which holds 2 × frames floats).
// Raises std::invalid_argument for a negative frame count, a rate below 1 or a missing buffer.
void MixVoices(std::span<const AudioVoice> voices, float* stereoOut, int frames, int outputRate);

} // namespace Fernix::Platform

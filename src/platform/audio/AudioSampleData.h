#pragma once
// Decoded PCM: interleaved float samples in [-1, 1]. Shared read-only between a clip and the
// voices playing it, so an output can keep mixing a snapshot while the clip changes.

#include <cstddef>
#include <vector>

namespace Fernix::Platform {

struct AudioSampleData {
    int channels = 1;
    int frequency = 44100;
    std::vector<float> samples; // frame after frame, one value per channel

    // Sample frames: one value for every channel at one instant.
    std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    // Seconds of sound; the same rounding everywhere, so a play position at the end equals it.
    float Length() const { return FramesToSeconds(static_cast<double>(Frames())); }
    float FramesToSeconds(double frames) const { return static_cast<float>(frames / frequency); }
};

} // namespace Fernix::Platform

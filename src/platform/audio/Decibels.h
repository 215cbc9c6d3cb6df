#pragma once
// Mixer volumes are in decibels from -80 (silence) to +20.

namespace Fernix::Platform {

class Decibels {
public:
    static constexpr float silence = -80.0f;
    static constexpr float maximum = 20.0f;

    static float Clamp(float decibels);
    // 10^(dB/20); exactly 0 at -80 dB or below.
    static float ToGain(float decibels);
};

} // namespace Fernix::Platform

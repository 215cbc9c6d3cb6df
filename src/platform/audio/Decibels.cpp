/*
 * Limits mixer volumes to the range from silence to maximum and turns them into linear gain
 * factors.
 */
#include "platform/audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace Fernix::Platform {

float Decibels::Clamp(float decibels) {
    // std::clamp would hand NaN back unchanged, because comparisons with it are false.
    if (std::isnan(decibels)) return silence;
    return std::clamp(decibels, silence, maximum);
}

float Decibels::ToGain(float decibels) {
    const float clamped = Clamp(decibels);
    return clamped <= silence ? 0.0f : std::pow(10.0f, clamped / 20.0f);
}

} // namespace Fernix::Platform

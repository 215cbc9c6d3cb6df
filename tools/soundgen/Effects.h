#pragma once
// The game's sound effects, mono: short and click-free, except the rolling loop, which repeats
// without a seam.

#include "platform/audio/AudioSampleData.h"

namespace Soundgen {

Fernix::Platform::AudioSampleData Rolling();
Fernix::Platform::AudioSampleData Crash();
Fernix::Platform::AudioSampleData StreakGained();
Fernix::Platform::AudioSampleData StreakLost();
Fernix::Platform::AudioSampleData Score();
Fernix::Platform::AudioSampleData Coin();
Fernix::Platform::AudioSampleData Unlock();
Fernix::Platform::AudioSampleData Ticker();
Fernix::Platform::AudioSampleData Shrink();
Fernix::Platform::AudioSampleData Beep();

} // namespace Soundgen

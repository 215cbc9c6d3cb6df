#pragma once
// The background music: a relaxed 16-second skate-park groove that loops seamlessly.

#include "platform/audio/AudioSampleData.h"

namespace Soundgen {

Fernix::Platform::AudioSampleData BackgroundMusic();

} // namespace Soundgen

/*
 * Calls Platform::TypeOf for both audio types, which makes them known by name.
 */
#include "audio/AudioSetup.h"

#include "audio/ApplicationAudioData.h"
#include "audio/AudioManager.h"

namespace Fernix::Audio {

void RegisterAudioComponentTypes() {
    Platform::TypeOf<AudioManager>();
    Platform::TypeOf<ApplicationAudioData>();
}

} // namespace Fernix::Audio

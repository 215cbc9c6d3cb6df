/*
 * Calls TypeOf once for each of the four audio classes; the results are unused, so only the side
 * effect of the calls counts.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

namespace Fernix::Platform {

void RegisterAudioTypes() {
    TypeOf<AudioClip>();
    TypeOf<AudioMixer>();
    TypeOf<AudioSource>();
    TypeOf<AudioListener>();
}

} // namespace Fernix::Platform

/*
 * Describes the audio settings to the type system, so content can set backgroundMusic by that
 * field name.
 */
#include "audio/ApplicationAudioData.h"

namespace Fernix::Audio {

void ApplicationAudioData::Describe(Platform::TypeBuilder<ApplicationAudioData>& t) {
    t.Name("Fernix.Audio.ApplicationAudioData").Base<ApplicationDataHolder<ApplicationAudioData>>();
    t.Field("backgroundMusic", &ApplicationAudioData::backgroundMusic);
}

} // namespace Fernix::Audio

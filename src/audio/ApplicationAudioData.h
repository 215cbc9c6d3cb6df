#pragma once
// The audio settings asset: the music that starts with the audio component (none plays nothing).

#include "core/settings/ApplicationDataHolder.h"
#include "platform/audio/AudioClip.h"
#include "platform/objects/Ref.h"

namespace Fernix::Audio {

class ApplicationAudioData : public GameSettings::ApplicationDataHolder<ApplicationAudioData> {
    FERNIX_REFLECTED(ApplicationAudioData)
public:
    Platform::Ref<Platform::AudioClip> backgroundMusic;
    static void Describe(Platform::TypeBuilder<ApplicationAudioData>& t);
};

} // namespace Fernix::Audio

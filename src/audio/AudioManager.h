#pragma once
// The audio component: checks every live player once per frame (through CheckEvent), starts the
// background music, and sets the two group volumes of its mixer. The mixer must have groups matching
// "Music" and "SFX" and expose their volumes, in decibels, as "music_vol" and "sfx_vol".
//
// At Init it also applies the player's stored volumes (UserSettings), so a muted group stays muted
// after a restart; it must therefore stand after the save-data component in the component list.

#include "audio/SoundType.h"
#include "core/components/Component.h"
#include "platform/audio/AudioMixer.h"
#include "platform/events/Event.h"
#include "platform/objects/Ref.h"

namespace Fernix::Audio {

class AudioManager : public Core::Component<IDataStruct, AudioManager> {
    FERNIX_REFLECTED(AudioManager)
public:
    Platform::Ref<Platform::AudioMixer> defaultAudioMixer;

    // Raised once per frame; every live player listens to it.
    static Platform::Event<>& CheckEvent();
    // volume from 0 to 1: exactly 0 is silence (-80 dB), anything else eases from -20 dB up to +1 dB.
    // Raises std::invalid_argument for a volume that is not a finite number.
    static void SetVolume(SoundType soundType, float volume);
    // The live component's mixer; none without one.
    static Platform::AudioMixer* Mixer();

    void Update();

    static void Describe(Platform::TypeBuilder<AudioManager>& t);

protected:
    void Init() override;
};

} // namespace Fernix::Audio

/*
 * Drives the sound of the running application. Init starts the background music and then applies
 * the stored volumes to the mixer, while Update raises the check event that lets each AudioPlayer
 * notice its own end. The event lives in the current context's state rather than in the component,
 * so players can subscribe through a static call.
 */
#include "audio/AudioManager.h"

#include "audio/ApplicationAudioData.h"
#include "audio/AudioPlayer.h"
#include "core/attributes/Methods.h"
#include "core/serialization/UserSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Decibels.h"
#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Fernix::Audio {

namespace {

struct AudioManagerState {
    Platform::Event<> checkEvent;
};

constexpr float quietestAudible = -20.0f; // dB, just above a volume of 0
constexpr float loudest = 1.0f;           // dB, at a volume of 1

float VolumeToDecibels(float volume) {
    // The curve starts at -20 dB, so without this case a volume of 0 would still be heard.
    // Halfway, a volume of 0.5 gives -9.5 dB.
    if (volume == 0.0f) return Platform::Decibels::silence;
    return Platform::Mathf::SmoothStep(quietestAudible, loudest, volume);
}

void StartBackgroundMusic() {
    const ApplicationAudioData* settings = ApplicationAudioData::Data();
    if (!settings || !settings->backgroundMusic) return;
    AudioPlayer music(settings->backgroundMusic.Get(), SoundType::Music);
    // The player is already sounding; the flag is read when the clip ends. The local handle may
    // go, since the player's check subscription keeps it alive.
    music.Loop(true);
    // The music outlives the load of the gameplay scene that follows start-up.
    Platform::Object::DontDestroyOnLoad(music.Source()->GetGameObject());
}

void ApplyStoredVolumes() {
    const std::shared_ptr<UserSettings> settings = UserSettings::Serialized();
    // With no stored settings the mixer keeps the volumes it has.
    if (!settings) return;
    AudioManager::SetVolume(SoundType::Music, settings->musicVolume);
    AudioManager::SetVolume(SoundType::SFX, settings->sfxVolume);
}

} // namespace

void AudioManager::Describe(Platform::TypeBuilder<AudioManager>& t) {
    t.Name("Fernix.Audio.AudioManager").Base<Core::Component<IDataStruct, AudioManager>>();
    t.Field("defaultAudioMixer", &AudioManager::defaultAudioMixer);
    Core::Methods::Declare(t, "Update", &AudioManager::Update);
}

Platform::Event<>& AudioManager::CheckEvent() {
    return Platform::Context::Current().State<AudioManagerState>().checkEvent;
}

Platform::AudioMixer* AudioManager::Mixer() {
    const AudioManager* manager = Instance();
    return manager ? manager->defaultAudioMixer.Get() : nullptr;
}

void AudioManager::SetVolume(SoundType soundType, float volume) {
    // NaN would slip past the test for exactly 0 and reach the mixer, so it is refused before
    // anything is looked up.
    if (!std::isfinite(volume)) throw std::invalid_argument("The volume must be a finite number");
    const std::string parameter = soundType == SoundType::SFX ? "sfx_vol" : "music_vol";
    Platform::AudioMixer* mixer = Mixer();
    if (!mixer) {
        Platform::Log::Error("No audio mixer to set " + parameter + " on: the audio component has none");
        return;
    }
    if (!mixer->SetFloat(parameter, VolumeToDecibels(volume)))
        Platform::Log::Error("The audio mixer " + mixer->Name() + " exposes no " + parameter);
}

void AudioManager::Update() {
    CheckEvent().Raise();
}

void AudioManager::Init() {
    StartBackgroundMusic();
    ApplyStoredVolumes();
}

} // namespace Fernix::Audio

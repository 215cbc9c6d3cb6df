/*
 * Connects the two volume sliders of the cloned settings content to the stored user settings and
 * the audio manager. Instantiate clones the template, looks up each slider in the clone and hands
 * it to BindVolume, which sets the start value and then listens for moves. A slider that is not
 * found is skipped without affecting the other.
 */
#include "ui/settings/UISettingsContent.h"

#include "audio/AudioManager.h"
#include "core/serialization/UserSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "ui/text/UIText.h"

#include <stdexcept>

using namespace Fernix;

namespace {

using VolumeField = float UserSettings::*;

// The slider shows the stored volume; each move sets the group's volume and stores it.
void BindVolume(Platform::Slider& slider, Audio::SoundType soundType, VolumeField stored) {
    // Set without notifying, so showing the stored volume does not count as a move by the player.
    slider.SetValueWithoutNotify(UserSettings::Serialized().get()->*stored);
    // Captures the sound type and the member pointer by value, since both parameters are gone when
    // the slider moves. The settings object is fetched anew on each move.
    slider.onValueChanged.Add([soundType, stored](float volume) {
        Audio::AudioManager::SetVolume(soundType, volume);
        UserSettings::Serialized().get()->*stored = volume;
    });
}

} // namespace

void UISettingsContent::Describe(Platform::TypeBuilder<UISettingsContent>& t) {
    using C = UISettingsContent;
    t.Name("UISettingsContent").Base<UIModalContent>();
    t.Field("userId", &C::userId).Field("deviceId", &C::deviceId);
    t.Field("sfxSlider", &C::sfxSlider).Field("musicSlider", &C::musicSlider);
    t.Field("tutorialButton", &C::tutorialButton);
}

UI::UIModalContent& UISettingsContent::Instantiate(Platform::Transform* parentTransform) {
    UIModalContent::Instantiate(parentTransform);
    if (!instance || !instance->GetComponent<PrefabComponentIndexer>()) return *this;
    if (Platform::Slider* sfx = sfxSlider.Reflect(*instance))
        BindVolume(*sfx, Audio::SoundType::SFX, &UserSettings::sfxVolume);
    if (Platform::Slider* music = musicSlider.Reflect(*instance))
        BindVolume(*music, Audio::SoundType::Music, &UserSettings::musicVolume);
    return *this;
}

UI::UIWidget& UISettingsContent::Activate() {
    throw std::logic_error("The method or operation is not implemented.");
}

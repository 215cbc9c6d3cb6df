#include "skatepark/scenery/SupermarketRandomScan.h"

#include "audio/AudioManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/loop/Time.h"
#include "platform/scene/RequiredReferences.h"
#include "skatepark/scenery/SceneryRandom.h"

namespace Skatepark {

using namespace Fernix::Platform;

void SupermarketRandomScan::Describe(TypeBuilder<SupermarketRandomScan>& t) {
    t.Name("SupermarketRandomScan").Base<Behaviour>();
    t.Field("randomMin", &SupermarketRandomScan::randomMin);
    t.Field("randomMax", &SupermarketRandomScan::randomMax);
    t.Field("timer", &SupermarketRandomScan::timer);
}

// The beep is a sound effect: unless routed elsewhere it follows the player's effects volume.
void SupermarketRandomScan::Awake() {
    m_source = GetComponent<AudioSource>();
    if (!RequireReferences(*this, {{"AudioSource", m_source}})) return;
    AudioMixer* mixer = Fernix::Audio::AudioManager::Mixer();
    if (m_source->OutputAudioMixerGroup() || !mixer) return;
    const std::vector<AudioMixerGroup*> effects = mixer->FindMatchingGroups("SFX");
    if (!effects.empty()) m_source->SetOutputAudioMixerGroup(effects.front());
}

// An empty range (randomMax not above randomMin) never draws a 1.
void SupermarketRandomScan::Update() {
    const bool drawn = randomMax > randomMin && SceneryRandom::Range(randomMin, randomMax) == 1;
    if (drawn && timer <= 0.0f) {
        m_source->Play();
        timer = kPause;
    }
    timer -= Time::DeltaTime();
}

} // namespace Skatepark

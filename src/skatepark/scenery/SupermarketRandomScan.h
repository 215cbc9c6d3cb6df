#pragma once
// A shop scanner that beeps now and then: each frame a random draw in [randomMin, randomMax) that
// comes up 1 plays the object's sound source, at least `kPause` seconds after the last beep. A
// scanner without a sound source stays quiet.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"

namespace Skatepark {

class SupermarketRandomScan : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(SupermarketRandomScan)
public:
    static constexpr float kPause = 3.0f;

    int randomMin = 0;
    int randomMax = 60;
    float timer = kPause;

    static void Describe(Fernix::Platform::TypeBuilder<SupermarketRandomScan>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    Fernix::Platform::Ref<Fernix::Platform::AudioSource> m_source;
};

} // namespace Skatepark

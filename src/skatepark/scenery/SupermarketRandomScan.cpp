#include "skatepark/scenery/SupermarketRandomScan.h"

#include "platform/loop/Time.h"
#include "platform/math/Random.h"

namespace Skatepark {

using namespace Fernix::Platform;

void SupermarketRandomScan::Describe(TypeBuilder<SupermarketRandomScan>& t) {
    t.Name("SupermarketRandomScan").Base<Behaviour>();
    t.Field("randomMin", &SupermarketRandomScan::randomMin);
    t.Field("randomMax", &SupermarketRandomScan::randomMax);
    t.Field("timer", &SupermarketRandomScan::timer);
}

void SupermarketRandomScan::Awake() {
    m_source = GetComponent<AudioSource>();
}

// An empty range (randomMax not above randomMin) never draws a 1.
void SupermarketRandomScan::Update() {
    if (!m_source) return;
    const bool drawn = randomMax > randomMin && Random::Range(randomMin, randomMax) == 1;
    if (drawn && timer <= 0.0f) {
        m_source->Play();
        timer = kPause;
    }
    timer -= Time::DeltaTime();
}

} // namespace Skatepark

/*
 * Counts down game time and, when it runs out, asks the AIPath on the same object for one walker
 * unless enough are walking. The number is taken afresh from the child objects each time, so no
 * tally has to be corrected when a walker vanishes.
 */
#include "skatepark/scenery/AIPathSpawner.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "skatepark/scenery/AIPath.h"
#include "skatepark/scenery/AIPathFollower.h"

#include <algorithm>

namespace Skatepark {

using namespace Fernix::Platform;

void AIPathSpawner::Describe(TypeBuilder<AIPathSpawner>& t) {
    t.Name("AIPathSpawner").Base<Behaviour>();
    t.Field("firstSpawn", &AIPathSpawner::firstSpawn);
    t.Field("interval", &AIPathSpawner::interval);
    t.Field("maxFollowers", &AIPathSpawner::maxFollowers);
}

void AIPathSpawner::Start() {
    m_untilNext = firstSpawn;
}

void AIPathSpawner::Update() {
    m_untilNext -= Time::DeltaTime();
    if (m_untilNext > 0.0f) return;
    // Reset before the limit is checked, so a full path is tried again after a whole interval and
    // not on the next frame. With the defaults the attempts come at about 0.2, 3.2 and 6.2 s.
    m_untilNext = interval;
    if (Walking() >= maxFollowers) return;
    if (auto* path = GetComponent<AIPath>()) path->SpawnFollower();
}

// Walkers on their way out no longer count.
int AIPathSpawner::Walking() const {
    const std::vector<AIPathFollower*> walkers = GetGameObject()->GetComponentsInChildren<AIPathFollower>();
    return static_cast<int>(
        std::count_if(walkers.begin(), walkers.end(), [](const AIPathFollower* walker) { return !walker->Leaving(); }));
}

} // namespace Skatepark

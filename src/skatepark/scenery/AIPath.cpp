/*
 * Gathers the waypoints below this object into a full list and a spawn subset, then creates
 * walkers from the prefab on demand. SpawnFollower draws from the subset that CollectNodes fills,
 * so a request made before the delayed collection returns null.
 */
#include "skatepark/scenery/AIPath.h"

#include "skatepark/scenery/SceneryRandom.h"
#include "platform/tween/Tweens.h"
#include "skatepark/scenery/AIPathFollower.h"

namespace Skatepark {

using namespace Fernix::Platform;

void AIPath::Describe(TypeBuilder<AIPath>& t) {
    t.Name("AIPath").Base<Behaviour>();
    t.Field("followerPrefab", &AIPath::followerPrefab);
}

// The delayed call is bound to the path, so a path destroyed before it runs is left alone.
void AIPath::Start() {
    Tweens::DelayedCall(kCollectDelay, [this] { CollectNodes(); }).SetTarget(this);
}

void AIPath::CollectNodes() {
    // Clearing first lets the collection run again without listing a node twice.
    nodes.clear();
    spawnNodes.clear();
    for (AIPathNode* node : GetGameObject()->GetComponentsInChildren<AIPathNode>(true)) {
        nodes.emplace_back(node);
        if (node->IsSpawn()) spawnNodes.emplace_back(node);
    }
}

AIPathFollower* AIPath::SpawnFollower() {
    if (spawnNodes.empty() || !followerPrefab) return nullptr;
    AIPathNode* start = SceneryRandom::Pick(spawnNodes).Get();
    // A node may have been destroyed since it was collected; such a pick yields no walker.
    if (!start) return nullptr;
    // The copy is parented under the path, which is how AIPathSpawner on the same object finds it
    // when counting walkers.
    GameObject* copy = GameObject::Instantiate(*followerPrefab, &GetTransform());
    auto* follower = copy->GetComponent<AIPathFollower>();
    if (follower) follower->StartFollower(*start);
    return follower;
}

} // namespace Skatepark

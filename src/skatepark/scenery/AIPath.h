#pragma once
// The root of a walkers' graph: collects its waypoints shortly after it starts (so nodes made in
// the same frame are there) and puts walkers on a random spawn node when asked.

#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "skatepark/scenery/AIPathNode.h"

#include <vector>

namespace Skatepark {

class AIPathFollower;

class AIPath : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(AIPath)
public:
    static constexpr float kCollectDelay = 0.1f;

    Fernix::Platform::Ref<Fernix::Platform::GameObject> followerPrefab;
    std::vector<Fernix::Platform::Ref<AIPathNode>> nodes;
    std::vector<Fernix::Platform::Ref<AIPathNode>> spawnNodes;

    // A new walker on a random spawn node; none before the nodes are collected, without a spawn
    // node or without a walker template.
    AIPathFollower* SpawnFollower();
    void CollectNodes();

    static void Describe(Fernix::Platform::TypeBuilder<AIPath>& t);

protected:
    void Start() override;
};

} // namespace Skatepark

#pragma once
// A walker on a waypoint graph: walks at moveSpeed seconds per unit from node to node, each next
// node picked at random among the open ones, and shrinks away at a kill node or where no way is
// open. Its tweens are bound to its transform, so they end with it.

#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"
#include "skatepark/scenery/AIPathNode.h"

namespace Skatepark {

class AIPathFollower : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(AIPathFollower)
public:
    static constexpr float kTurnTime = 0.4f;
    static constexpr float kVanishTime = 0.3f;

    float moveSpeed = 0.3f;
    Fernix::Platform::Tween tweener;
    Fernix::Platform::Ref<AIPathNode> currentNode;
    Fernix::Platform::Ref<AIPathNode> targetNode;

    void StartFollower(AIPathNode& node);
    void MoveToNode(AIPathNode& node);
    void GetNextNode();
    // True once it has begun to shrink away.
    bool Leaving() const { return m_leaving; }

    static void Describe(Fernix::Platform::TypeBuilder<AIPathFollower>& t);

private:
    // On to a random open neighbour of the current node, or away when there is none.
    void MoveOnFromCurrent();
    void Vanish();

    bool m_leaving = false;
};

} // namespace Skatepark

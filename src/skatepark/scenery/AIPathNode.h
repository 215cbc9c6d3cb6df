#pragma once
// A waypoint of a walkers' graph: where a walker may go next from here, whether walkers appear or
// vanish here, and the placed item without which the node is closed.

#include "platform/objects/Ref.h"
#include "platform/scene/Behaviour.h"
#include "skatepark/unlockables/PlacedUnlockable.h"

#include <vector>

namespace Skatepark {

class AIPathNode : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(AIPathNode)
public:
    std::vector<Fernix::Platform::Ref<AIPathNode>> connectedNodes;
    bool spawnNode = false;
    bool killNode = false;
    Fernix::Platform::Ref<PlacedUnlockable> enabledIf;

    bool IsSpawn() const { return spawnNode; }
    bool IsKillNode() const { return killNode; }
    // Open when it needs no item or its item is unlocked.
    bool IsAvailible() const;
    // The connected nodes that are open, in their order.
    std::vector<AIPathNode*> GetPossibleNodes() const;

    static void Describe(Fernix::Platform::TypeBuilder<AIPathNode>& t);
};

} // namespace Skatepark

/*
 * Tells a walker where it may go next by filtering a node's connections down to the neighbours
 * that are open.
 */
#include "skatepark/scenery/AIPathNode.h"

namespace Skatepark {

using namespace Fernix::Platform;

void AIPathNode::Describe(TypeBuilder<AIPathNode>& t) {
    t.Name("AIPathNode").Base<Behaviour>();
    t.Field("connectedNodes", &AIPathNode::connectedNodes);
    t.Field("spawnNode", &AIPathNode::spawnNode);
    t.Field("killNode", &AIPathNode::killNode);
    t.Field("enabledIf", &AIPathNode::enabledIf);
}

bool AIPathNode::IsAvailible() const {
    return !enabledIf || enabledIf->Unlocked();
}

std::vector<AIPathNode*> AIPathNode::GetPossibleNodes() const {
    std::vector<AIPathNode*> possible;
    // Empty references are dropped, so callers get no null pointers. A node connected twice stays
    // in twice, which doubles its weight in a random pick.
    for (const Ref<AIPathNode>& node : connectedNodes)
        if (node && node->IsAvailible()) possible.push_back(node.Get());
    return possible;
}

} // namespace Skatepark

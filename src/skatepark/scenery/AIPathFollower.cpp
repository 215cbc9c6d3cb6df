/*
 * Walks the graph in a loop driven by tween completion: each move ends in GetNextNode, which makes
 * the target the current node and then starts the next move or the vanishing. StartFollower has to
 * come first, since it places the walker and sets the node the loop departs from.
 */
#include "skatepark/scenery/AIPathFollower.h"

#include "skatepark/scenery/SceneryRandom.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Skatepark {

using namespace Fernix::Platform;

void AIPathFollower::Describe(TypeBuilder<AIPathFollower>& t) {
    t.Name("AIPathFollower").Base<Behaviour>();
    t.Field("moveSpeed", &AIPathFollower::moveSpeed);
}

void AIPathFollower::StartFollower(AIPathNode& node) {
    currentNode = &node;
    GetTransform().SetPosition(node.GetTransform().Position());
    MoveOnFromCurrent();
}

void AIPathFollower::MoveToNode(AIPathNode& node) {
    targetNode = &node;
    Transform& transform = GetTransform();
    const Vector3 goal = node.GetTransform().Position();
    const float distance = Vector3::Distance(transform.Position(), goal);
    // moveSpeed is a time per unit, so the duration grows with the distance and the pace stays
    // even: at 0.3, a leg of 5 units takes 1.5 s.
    tweener = DOMove(transform, goal, moveSpeed * distance)
                  .SetEase(Ease::Linear)
                  .OnComplete([this] { GetNextNode(); });
    // Two nodes at the same spot give no direction to face, so the turn is skipped.
    if (distance > 1e-4f) DOLookAt(transform, goal, kTurnTime);
}

void AIPathFollower::GetNextNode() {
    currentNode = targetNode;
    // Tested on arrival only: a walker started on a kill node still sets off if a way is open.
    if (currentNode && currentNode->IsKillNode())
        Vanish();
    else
        MoveOnFromCurrent();
}

// A node destroyed under the walker, or one with every way closed, ends the walk as a kill node does.
void AIPathFollower::MoveOnFromCurrent() {
    const std::vector<AIPathNode*> possible =
        currentNode ? currentNode->GetPossibleNodes() : std::vector<AIPathNode*>();
    if (possible.empty())
        Vanish();
    else
        MoveToNode(*SceneryRandom::Pick(possible));
}

void AIPathFollower::Vanish() {
    // The shrinking and the delayed destruction are set up once, however often this is called.
    if (m_leaving) return;
    m_leaving = true;
    tweener = DOScale(GetTransform(), 0.0f, kVanishTime);
    // The delay equals the shrink time, so the object stays until the tween has had its full run.
    Object::Destroy(GetGameObject(), kVanishTime);
}

} // namespace Skatepark

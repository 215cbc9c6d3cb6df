/*
 * Reaches the scene objects behind a hit through its collider, giving null for both when there is
 * no collider.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"

namespace Fernix::Platform {

Transform* RaycastHit::GetTransform() const {
    return collider ? &collider->GetTransform() : nullptr;
}

Rigidbody* RaycastHit::GetRigidbody() const {
    return collider ? collider->AttachedRigidbody() : nullptr;
}

} // namespace Fernix::Platform

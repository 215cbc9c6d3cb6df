/*
 * Requests the type record of each concrete physics component. Collider itself is abstract and is
 * not listed.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SphereCollider.h"

namespace Fernix::Platform {

void RegisterPhysicsTypes() {
    TypeOf<BoxCollider>();
    TypeOf<SphereCollider>();
    TypeOf<MeshCollider>();
    TypeOf<Rigidbody>();
    TypeOf<Rigidbody2D>();
}

} // namespace Fernix::Platform

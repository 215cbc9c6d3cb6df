/*
 * Exposes a box collider's fields to reflection and reports its centre and full size, unscaled,
 * for the physics world to build from.
 */
#include "platform/physics/BoxCollider.h"

namespace Fernix::Platform {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Name("BoxCollider").Base<Collider>();
    t.Field("center", &BoxCollider::m_center);
    t.Field("size", &BoxCollider::m_size);
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = m_center;
    shape.size = m_size;
    return shape;
}

} // namespace Fernix::Platform

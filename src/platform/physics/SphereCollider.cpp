/*
 * Describes a sphere collider's centre and radius by name, and hands both out, unscaled, in a
 * ColliderShape built anew on every call.
 */
#include "platform/physics/SphereCollider.h"

namespace Fernix::Platform {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
    t.Name("SphereCollider").Base<Collider>();
    t.Field("center", &SphereCollider::m_center);
    t.Field("radius", &SphereCollider::m_radius);
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = m_center;
    shape.radius = m_radius;
    return shape;
}

} // namespace Fernix::Platform

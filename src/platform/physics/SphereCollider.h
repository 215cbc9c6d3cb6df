#pragma once
// A sphere collider round a local centre. Under a non-uniform scale it takes the largest axis.

#include "platform/physics/Collider.h"

namespace Fernix::Platform {

class SphereCollider final : public Collider {
    FERNIX_REFLECTED(SphereCollider)
public:
    Vector3 Center() const { return m_center; }
    void SetCenter(Vector3 center) { m_center = center; }
    void SetRadius(float radius) { m_radius = radius; }

    ColliderShape Shape() const override;

    static void Describe(TypeBuilder<SphereCollider>& t);

private:
    Vector3 m_center;
    float m_radius = 0.5f;
};

} // namespace Fernix::Platform

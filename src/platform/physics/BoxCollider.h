#pragma once
// A box collider: size along each local axis around a local centre.

#include "platform/physics/Collider.h"

namespace Fernix::Platform {

class BoxCollider final : public Collider {
    FERNIX_REFLECTED(BoxCollider)
public:
    Vector3 Center() const { return m_center; }
    void SetCenter(Vector3 center) { m_center = center; }
    Vector3 Size() const { return m_size; }
    void SetSize(Vector3 size) { m_size = size; }

    ColliderShape Shape() const override;

    static void Describe(TypeBuilder<BoxCollider>& t);

private:
    Vector3 m_center;
    Vector3 m_size = Vector3::one;
};

} // namespace Fernix::Platform

#pragma once
// A collision shape on a scene object. It follows its transform (position, rotation and lossy
// scale) and takes part in physics while it is enabled and its object is active. Under a
// non-kinematic rigid body it moves with that body; otherwise it is static.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace Fernix::Platform {

class Mesh;
class Rigidbody;

// What a collider looks like in its own space, before its transform's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Mesh };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size;
    float radius = 0.0f;
    const Mesh* mesh = nullptr;
    std::uint64_t meshVersion = 0;

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

class Collider : public Component {
    FERNIX_REFLECTED(Collider)
public:
    ~Collider() override;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Triggers take part in ray casts but no body bounces off them.
    bool IsTrigger() const { return m_isTrigger; }

    // The rigid body that moves this collider, if any.
    Rigidbody* AttachedRigidbody() const;

    virtual ColliderShape Shape() const = 0;

    static void Describe(TypeBuilder<Collider>& t);

protected:
    void OnHierarchyActivated() override;
    void OnHierarchyDeactivated() override;
    void OnTeardown() override;

private:
    void Join();
    void Leave();

    bool m_enabled = true;
    bool m_isTrigger = false;
    bool m_joined = false;
};

} // namespace Fernix::Platform

#pragma once
// The half-pipe's geometry, generated from the ramp curve of the SkateboardMovement beside it, so
// that the board's path, the drawn ramp and its collider are one shape: a flat deck beyond each lip,
// the two mirrored curves between the lips, extruded along z, with a front face down to the ground.
// The mesh goes to the MeshFilter and the MeshCollider on the same object when it wakes.

#include "platform/math/Vector3.h"
#include "platform/objects/Ref.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace Skatepark {

class HalfPipeMesh : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(HalfPipeMesh)
public:
    // Width of each deck beyond its lip, and the depth range of the ramp (local z).
    float deckWidth = 3.0f;
    float nearZ = 0.0f;
    float farZ = 8.0f;
    // Height of the ground under the ramp (local y).
    float groundHeight = 0.0f;
    // Points per curve of the drawn ramp.
    int segments = 32;

    // The profile from the far end of the first deck to the far end of the second, left to right; the
    // first lip must lie left of the centre (std::invalid_argument otherwise, or for no segments).
    static std::vector<Fernix::Platform::Vector3> Profile(Fernix::Platform::Vector3 topRelativeTo,
                                                          Fernix::Platform::Vector3 bottomCorner,
                                                          float deckWidth, int segments);
    // The ramp's top surface and front face over a profile.
    Fernix::Platform::Mesh* Build(const std::vector<Fernix::Platform::Vector3>& profile) const;

    static void Describe(Fernix::Platform::TypeBuilder<HalfPipeMesh>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Fernix::Platform::Ref<Fernix::Platform::Mesh> m_mesh;
};

} // namespace Skatepark

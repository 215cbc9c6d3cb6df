#pragma once
// Gives the MeshFilter on its object a simple generated shape when it wakes: a box of `size`, an
// upright cylinder (radius size.x, height size.y) or a sphere (radius size.x). With a textureTile a
// box's texture repeats every that many units over each face (a facade keeps its window size on any
// building) instead of stretching once across it; its top and bottom stay plain. Shapes of the same kind, size and tiling share one
// mesh, so walkers spawned all day add no geometry.

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

#include <cstdint>

namespace Skatepark {

class PrimitiveMesh : public Fernix::Platform::Behaviour {
    FERNIX_REFLECTED(PrimitiveMesh)
public:
    enum class Shape : std::int32_t { Box = 0, Cylinder = 1, Sphere = 2 };

    Shape shape = Shape::Box;
    Fernix::Platform::Vector3 size = Fernix::Platform::Vector3::one;
    // Units per texture repeat on a box; 0 stretches the texture once over each face.
    float textureTile = 0.0f;

    static void Describe(Fernix::Platform::TypeBuilder<PrimitiveMesh>& t);

protected:
    void Awake() override;
};

void Describe(Fernix::Platform::TypeBuilder<PrimitiveMesh::Shape>& t);

} // namespace Skatepark

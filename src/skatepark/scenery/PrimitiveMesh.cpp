/*
 * Generates simple meshes and shares them through a table held by the current context. On waking,
 * a component asks SharedMesh for its shape, size and tile; the first such request builds and
 * stores the mesh, and later equal ones get the same object. A change made to a shared mesh would
 * therefore show on every object using it.
 */
#include "skatepark/scenery/PrimitiveMesh.h"

#include "platform/context/Context.h"
#include "platform/objects/Ref.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <map>
#include <tuple>

namespace Skatepark {

using namespace Fernix::Platform;
using Shape = PrimitiveMesh::Shape;

namespace {

// Keys compare exactly and include components a shape ignores: two cylinders that differ only in
// size.z get separate meshes.
struct SharedShapes {
    std::map<std::tuple<Shape, float, float, float, float>, Ref<Mesh>> meshes;
};

constexpr int kRoundSegments = 20;

Mesh* Build(Shape shape, Vector3 size) {
    switch (shape) {
    case Shape::Cylinder:
        return MeshBuilder::Cylinder(size.x, size.y, kRoundSegments);
    case Shape::Sphere:
        return MeshBuilder::Sphere(size.x, kRoundSegments, kRoundSegments / 2);
    // Leaves the switch for the box below, which also catches a value outside the enum.
    case Shape::Box:
        break;
    }
    return MeshBuilder::Box(size);
}

// A texel of a facade's window sill, a little darker than its wall: what a roof shows.
const Vector2 kPlainTexel{0.25f, 0.133f};

// Each side's texture coordinates become its position across the side, in tiles; top and bottom
// take one plain texel.
void TileFaces(Mesh& mesh, float tile) {
    std::vector<Vector2> uv;
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        // In tiles: with a tile of 3, a vertex at x = 6, y = 9 on a z-facing side gets (2, 3). The
        // division needs a tile other than 0, which SharedMesh ensures.
        const Vector3 p = mesh.Vertices()[i] / tile;
        const Vector3 n = mesh.Normals()[i];
        // A box's normals lie along the axes, so the one component above 0.5 in size tells which
        // side the vertex belongs to. Sides facing x run along z, hence p.z as their horizontal
        // coordinate.
        if (std::abs(n.y) > 0.5f)
            uv.push_back(kPlainTexel);
        else if (std::abs(n.x) > 0.5f)
            uv.push_back({p.z, p.y});
        else
            uv.push_back({p.x, p.y});
    }
    mesh.SetUv(std::move(uv));
}

Mesh& SharedMesh(Shape shape, Vector3 size, float tile) {
    // A miss inserts an empty entry, and holding it by reference lets the new mesh be stored
    // straight into the table.
    Ref<Mesh>& mesh =
        Context::Current().State<SharedShapes>().meshes[{shape, size.x, size.y, size.z, tile}];
    if (mesh) return *mesh;
    mesh = Build(shape, size);
    if (shape == Shape::Box && tile > 0.0f) TileFaces(*mesh, tile);
    return *mesh;
}

} // namespace

void Describe(TypeBuilder<Shape>& t) {
    t.Name("PrimitiveMesh+Shape");
    t.Value("Box", Shape::Box).Value("Cylinder", Shape::Cylinder).Value("Sphere", Shape::Sphere);
}

void PrimitiveMesh::Describe(TypeBuilder<PrimitiveMesh>& t) {
    t.Name("PrimitiveMesh").Base<Behaviour>();
    t.Field("shape", &PrimitiveMesh::shape);
    t.Field("size", &PrimitiveMesh::size);
    t.Field("textureTile", &PrimitiveMesh::textureTile);
}

void PrimitiveMesh::Awake() {
    if (auto* filter = GetComponent<MeshFilter>()) filter->SetSharedMesh(&SharedMesh(shape, size, textureTile));
}

} // namespace Skatepark

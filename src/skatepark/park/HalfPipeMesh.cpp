/*
 * Turns the movement's two ramp points into a mesh at wake-up. Profile lays out the outline from
 * left to right, Build extrudes it, and Awake hands the result to whichever of the filter and
 * collider exist. The mesh is created here, so this object keeps it in m_mesh and destroys it at
 * the end.
 */
#include "skatepark/park/HalfPipeMesh.h"

#include "platform/log/Log.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "skatepark/board/RampPath.h"
#include "skatepark/board/SkateboardMovement.h"

#include <algorithm>
#include <stdexcept>

namespace Skatepark {

using namespace Fernix::Platform;

namespace {

// Two triangles facing the side that sees a, b, c, d clockwise.
void AddQuad(std::vector<int>& triangles, int a, int b, int c, int d) {
    // The triangles a, b, d and b, c, d share the diagonal from b to d and both keep the clockwise
    // order.
    triangles.insert(triangles.end(), {a, b, d, b, c, d});
}

} // namespace

void HalfPipeMesh::Describe(TypeBuilder<HalfPipeMesh>& t) {
    t.Name("HalfPipeMesh").Base<Behaviour>();
    t.Field("deckWidth", &HalfPipeMesh::deckWidth);
    t.Field("nearZ", &HalfPipeMesh::nearZ);
    t.Field("farZ", &HalfPipeMesh::farZ);
    t.Field("groundHeight", &HalfPipeMesh::groundHeight);
    t.Field("segments", &HalfPipeMesh::segments);
}

std::vector<Vector3> HalfPipeMesh::Profile(Vector3 topRelativeTo, Vector3 bottomCorner, float deckWidth,
                                           int segments) {
    if (segments < 1) throw std::invalid_argument("A half-pipe needs at least one segment per curve");
    // Written as a negation so that NaN is refused too.
    if (!(topRelativeTo.x < 0.0f))
        throw std::invalid_argument("The first lip of a half-pipe lies left of its centre");
    // With the lip at x = -5 and a deck 3 wide, the outline starts at -8 and then -5.
    std::vector<Vector3> profile{topRelativeTo - Vector3(deckWidth, 0.0f, 0.0f), topRelativeTo};
    const std::vector<Vector3> curve =
        RampPath::GeneratePoints(topRelativeTo, bottomCorner, Vector3(), 1, segments);
    profile.insert(profile.end(), curve.begin(), curve.end());
    // Walks the curve backwards so the mirrored half continues from left to right. The last point
    // is skipped because both halves meet there and it would appear twice.
    for (auto point = curve.rbegin() + 1; point != curve.rend(); ++point)
        profile.push_back(RampPath::Invert(*point));
    profile.push_back(RampPath::Invert(topRelativeTo));
    profile.push_back(RampPath::Invert(profile.front()));
    // The outline is flat; Build sets the depth from nearZ and farZ.
    for (Vector3& point : profile)
        point.z = 0.0f;
    return profile;
}

// Top: one strip of quads from nearZ to farZ, facing up. Front: quads from the ground up to the
// profile at nearZ, facing -z (the camera's side).
Mesh* HalfPipeMesh::Build(const std::vector<Vector3>& profile) const {
    const int count = static_cast<int>(profile.size());
    std::vector<Vector3> vertices;
    for (const Vector3& point : profile) {
        vertices.emplace_back(point.x, point.y, nearZ);
        vertices.emplace_back(point.x, point.y, farZ);
    }
    // The front gets its own copies of the near edge, so its normals are not blended with those of
    // the top.
    const int front = static_cast<int>(vertices.size());
    for (const Vector3& point : profile) {
        vertices.emplace_back(point.x, point.y, nearZ);
        // Where the ramp dips below the ground the lower vertex follows it: a point at y = -1 over
        // ground at 0 gets its bottom at -1, a quad of no height instead of one turned over.
        vertices.emplace_back(point.x, std::min(groundHeight, point.y), nearZ);
    }
    std::vector<int> triangles;
    // Each point owns two vertices per face, so neighbours are two indices apart. With four points
    // front is 8, and i = 0 gives the top quad 0, 1, 3, 2 and the front quad 9, 8, 10, 11.
    for (int i = 0; i + 1 < count; ++i) {
        AddQuad(triangles, 2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2);
        AddQuad(triangles, front + 2 * i + 1, front + 2 * i, front + 2 * i + 2, front + 2 * i + 3);
    }
    Mesh* mesh = Asset::Create<Mesh>();
    mesh->SetName("HalfPipe");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

void HalfPipeMesh::Awake() {
    const auto* movement = GetComponent<SkateboardMovement>();
    if (!movement) {
        Log::Error("HalfPipeMesh needs a SkateboardMovement on " + GetGameObject()->Name());
        return;
    }
    Mesh* mesh = Build(Profile(movement->topRelativeTo, movement->bottomCorner, deckWidth, segments));
    m_mesh = mesh;
    if (auto* filter = GetComponent<MeshFilter>()) filter->SetSharedMesh(mesh);
    if (auto* collider = GetComponent<MeshCollider>()) collider->SetSharedMesh(mesh);
}

void HalfPipeMesh::OnDestroy() {
    Object::Destroy(m_mesh.Get());
}

} // namespace Skatepark

/*
 * Checks the meshes made by MeshBuilder and the rules for editing a mesh by hand. Built shapes are
 * compared by counts and bounds, then walked triangle by triangle to see that winding and stored
 * normals agree. The editing test goes through refused input, the version number, computed normals
 * and the state left when vertices are replaced after the triangles.
 */
#include "../support/EngineFixture.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

#include <functional>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;

namespace {
class MeshTest : public EngineFixture {};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

TEST_F(MeshTest, ProceduralMeshesHaveTheirCountsBoundsAndOutwardFaces) {
    struct Case {
        const char* name;
        std::function<Mesh*()> build;
        int vertices;
        int triangles;
        Vector3 size;
    };
    // Rings repeat their first vertex at the seam, so 8 segments need 9. The cylinder has two side
    // rings plus two caps of 9 and a centre: 18 + 20 = 38. The sphere has 5 rows of 9; its two end
    // bands hold 8 triangles each, as their quads shrink to one triangle at the pole, and the
    // middle bands 16.
    const Case cases[] = {
        {"box",
         [] {
             return MeshBuilder::Box({2, 4, 6});
         },
         24,
         12,
         {2, 4, 6}},
        {"quad", [] { return MeshBuilder::Quad(3, 1); }, 4, 2, {3, 1, 0}},
        {"cylinder", [] { return MeshBuilder::Cylinder(1, 2, 8); }, 2 * 9 + 2 * 10, 4 * 8, {2, 2, 2}},
        {"sphere", [] { return MeshBuilder::Sphere(1, 8, 4); }, 5 * 9, 8 + 16 + 16 + 8, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh* mesh = c.build();
        EXPECT_EQ(mesh->VertexCount(), c.vertices);
        EXPECT_EQ(mesh->Triangles().size(), static_cast<std::size_t>(3 * c.triangles));
        EXPECT_EQ(mesh->Normals().size(), mesh->Vertices().size());
        EXPECT_EQ(mesh->Uv().size(), mesh->Vertices().size());
        ExpectNear(mesh->GetBounds().Size(), c.size);
        ExpectNear(mesh->GetBounds().center, Vector3::zero);
        // Each face winds so that its normal agrees with the normals of its corners.
        const auto& v = mesh->Vertices();
        const auto& n = mesh->Normals();
        const auto& t = mesh->Triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            // The length of this cross product is twice the triangle's area, so zero means a
            // collapsed triangle without a usable direction.
            const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            ASSERT_GT(face.Magnitude(), 0.0f) << "triangle " << i / 3;
            for (int corner = 0; corner < 3; ++corner)
                ASSERT_GT(Vector3::Dot(face, n[t[i + corner]]), 0.0f) << "triangle " << i / 3;
        }
    }
    EXPECT_EQ(MeshBuilder::Quad(1, 1)->Normals()[0], Vector3::back);
    EXPECT_THROW(MeshBuilder::Cylinder(1, 1, 2), std::invalid_argument);
}

TEST_F(MeshTest, EditsAreCheckedAndTracked) {
    auto* mesh = Asset::Create<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 5}});
    EXPECT_EQ(mesh->GetBounds().Max(), Vector3(5, 5, 5));
    EXPECT_THROW(mesh->SetTriangles({0, 1}), std::invalid_argument);
    // With four vertices the highest valid index is 3. The call before fails for another reason:
    // its index count is not a multiple of three.
    EXPECT_THROW(mesh->SetTriangles({0, 1, 4}), std::invalid_argument);
    EXPECT_THROW(mesh->SetNormals({Vector3::up}), std::invalid_argument);
    const auto before = mesh->Version();
    mesh->SetTriangles({0, 1, 2, 0, 2, 1});
    EXPECT_GT(mesh->Version(), before);
    mesh->RecalculateNormals();
    // Two faces back to back cancel; the unused vertex has none.
    EXPECT_EQ(mesh->Normals()[0], Vector3::zero);
    EXPECT_EQ(mesh->Normals()[3], Vector3::zero);
    // Accepted although the triangles still refer to vertices 1 and 2. SetVertices leaves them
    // unchecked, and it takes Validate to report the mismatch.
    mesh->SetVertices({{1, 1, 1}});
    EXPECT_EQ(mesh->GetBounds().Size(), Vector3::zero);
    EXPECT_THROW(mesh->Validate(), std::invalid_argument);
}

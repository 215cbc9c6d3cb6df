#pragma once
// Procedural meshes with normals and texture coordinates, centred on the origin, as new assets.

namespace Fernix::Platform {

class Mesh;
struct Vector3;

class MeshBuilder {
public:
    // 24 vertices (4 per face, so the faces have sharp normals), 12 triangles.
    static Mesh* Box(Vector3 size);
    // In the x-y plane, facing -Z (towards a camera that looks along +Z); 4 vertices, 2 triangles.
    static Mesh* Quad(float width, float height);
    // Upright along Y with flat caps: segments + 1 side vertices per rim, a centre and a ring per cap.
    static Mesh* Cylinder(float radius, float height, int segments = 24);
    // A latitude-longitude sphere; segments round the equator, rings from pole to pole.
    static Mesh* Sphere(float radius, int segments = 24, int rings = 12);
};

} // namespace Fernix::Platform

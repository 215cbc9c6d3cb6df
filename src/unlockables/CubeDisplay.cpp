/*
 * Builds plain cube objects for previews. The mesh and material live in the current context's
 * state and are checked on each request, so a further cube costs a game object and its components,
 * not another mesh.
 */
#include "unlockables/CubeDisplay.h"

#include "platform/context/Context.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Fernix::Unlockables {

namespace {

// Every cube shares one mesh and one material, made again only if they were destroyed.
struct CubeAssets {
    Platform::Ref<Platform::Mesh> mesh;
    Platform::Ref<Platform::Material> material;
};

CubeAssets& SharedCubeAssets() {
    CubeAssets& assets = Platform::Context::Current().State<CubeAssets>();
    if (!assets.mesh) assets.mesh = Platform::MeshBuilder::Box(Platform::Vector3::one);
    if (!assets.material) assets.material = Platform::Material::Create("Standard");
    return assets;
}

} // namespace

Platform::GameObject* CreateCubeDisplay(const std::string& name, Platform::Transform* parent) {
    const CubeAssets& assets = SharedCubeAssets();
    Platform::GameObject* cube = Platform::GameObject::Create(name);
    // The shared setters hand every cube the same mesh and material, so changing either asset
    // changes all the cubes.
    cube->AddComponent<Platform::MeshFilter>()->SetSharedMesh(assets.mesh.Get());
    cube->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(assets.material.Get());
    // Passing false keeps the cube's local values, so it lands on the parent's origin instead of
    // holding its world position.
    if (parent) cube->GetTransform().SetParent(parent, false);
    return cube;
}

} // namespace Fernix::Unlockables

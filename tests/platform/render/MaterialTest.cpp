/*
 * Checks how materials store named values, when a renderer makes its own copy, and that materials
 * and meshes can be read from JSON. Renderers share a material until one of them calls
 * GetMaterial; from then on that renderer holds a copy and is responsible for its end. The tests
 * follow such copies with Ref, which turns false once the object is destroyed, and run a frame
 * before they look.
 */
#include "../files/TempFolder.h"
#include "../support/EngineFixture.h"

#include "platform/content/Resources.h"
#include "platform/files/Files.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;
using Fernix::Platform::Testing::TempFolder;

namespace {
class MaterialTest : public EngineFixture {};
} // namespace

TEST_F(MaterialTest, NamedPropertiesAndKeywords) {
    Material* material = Material::Create("Standard");
    EXPECT_EQ(material->MainColor(), Color::white);
    material->SetColor("_EmissionColor", Color(1, 0.5f, 0, 1));
    material->SetFloat("_Radius", 0.25f);
    material->SetInt("_StencilComp", 3);
    EXPECT_EQ(material->GetColor("_EmissionColor"), Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(material->GetFloat("_Radius"), 0.25f);
    EXPECT_EQ(material->GetInt("_StencilComp"), 3);
    EXPECT_TRUE(material->HasProperty("_Radius"));
    EXPECT_FALSE(material->HasProperty("_Missing"));
    // Reading an unset property does not throw: colours come back as clear, numbers as 0 and
    // textures as null. HasProperty is the way to tell an unset value from a stored zero.
    EXPECT_EQ(material->GetColor("_Missing"), Color::clear);
    EXPECT_EQ(material->GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(material->GetTexture("_MainTex"), nullptr);

    material->EnableKeyword("_EMISSION");
    // Keywords behave as a set: the second call adds no entry, and a single disable is enough to
    // remove it.
    material->EnableKeyword("_EMISSION");
    EXPECT_EQ(material->Keywords().size(), 1u);
    material->DisableKeyword("_EMISSION");
    EXPECT_FALSE(material->IsKeywordEnabled("_EMISSION"));
}

TEST_F(MaterialTest, ARendererOwnsACopyOfItsMaterialOnceAskedFor) {
    Material* shared = Material::Create("Standard");
    shared->SetName("Board");
    auto* first = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* second = GameObject::Create("b")->AddComponent<MeshRenderer>();
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    // The first request makes the copy and puts it in the renderer's shared slot; later requests
    // return the same one. Writes to it therefore reach neither the shared material nor the second
    // renderer.
    Material* own = first->GetMaterial();
    ASSERT_NE(own, shared);
    EXPECT_EQ(first->GetMaterial(), own);
    EXPECT_EQ(first->SharedMaterial(), own);
    EXPECT_EQ(own->Name(), "Board (Instance)");
    own->SetColor("_EmissionColor", Color::red);
    EXPECT_FALSE(shared->HasProperty("_EmissionColor"));
    EXPECT_EQ(second->SharedMaterial(), shared);

    // A new material replaces the copy, which goes; the next request copies the new one.
    Ref<Material> ownRef(own);
    Material* other = Material::Create("Unlit");
    first->SetMaterial(other);
    // The replaced copy is gone after this frame, so the raw pointer own must not be used from
    // here on.
    Frames(1);
    EXPECT_FALSE(ownRef);
    EXPECT_NE(first->GetMaterial(), other);
    EXPECT_EQ(first->GetMaterial()->Shader(), "Unlit");
    Ref<Material> secondCopy(first->GetMaterial());
    // The copy belongs to the renderer, so it goes together with the renderer's object.
    Object::Destroy(first->GetGameObject());
    Frames(1);
    EXPECT_FALSE(secondCopy);
}

TEST_F(MaterialTest, MaterialsAndMeshesLoadFromContent) {
    TempFolder folder;
    Files::WriteAllText((folder / "Glow.json").string(), R"({
        "type": "Material", "name": "Glow",
        "fields": {"shader": "Standard", "colors": {"_Color": [1, 0, 0, 1], "_EmissionColor": [0, 1, 0, 1]},
                   "floats": {"_Radius": 2}, "keywords": ["_EMISSION"]}})");
    Files::WriteAllText((folder / "Tri.json").string(), R"({
        "type": "Mesh", "name": "Tri",
        "fields": {"vertices": [[0, 0, 0], [0, 2, 0], [4, 0, 0]], "triangles": [0, 1, 2]}})");
    Resources::SetRoot(folder.Path());
    auto* material = Resources::Load<Material>("Glow");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->MainColor(), Color::red);
    EXPECT_EQ(material->GetColor("_EmissionColor"), Color::green);
    EXPECT_FLOAT_EQ(material->GetFloat("_Radius"), 2);
    EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
    auto* mesh = Resources::Load<Mesh>("Tri");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetBounds().Size(), Vector3(4, 2, 0));
    mesh->RecalculateNormals();
    // The corners run (0, 0, 0), (0, 2, 0), (4, 0, 0); the cross product of the two edges is (0,
    // 0, -8), which normalises to (0, 0, -1).
    EXPECT_EQ(mesh->Normals()[0], Vector3(0, 0, -1));
}

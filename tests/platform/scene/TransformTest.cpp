/*
 * Checks how world placement follows from the parent chain, and how parenting changes siblings,
 * roots and paths. Make creates an object in the active scene and hands out its transform; the
 * tests link these transforms and compare local with world values. New objects are roots until
 * they get a parent, which the root counts rely on.
 */
#include "../support/EngineFixture.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;

namespace {
class TransformTest : public EngineFixture {};

Transform& Make(const char* name) { return GameObject::Create(name)->GetTransform(); }
} // namespace

TEST_F(TransformTest, WorldPlacementComposesParentChain) {
    Transform& parent = Make("p");
    parent.SetPosition({1, 2, 3});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("c");
    // With false the local values are kept and the world placement changes; without it the reverse
    // holds.
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 0, 1});
    // Forward of a parent turned 90° about Y is +X; scaled by 2.
    EXPECT_EQ(child.Position(), Vector3(3, 2, 3));
    EXPECT_EQ(child.Forward(), Vector3::right);
    EXPECT_EQ(child.LossyScale(), Vector3(2, 2, 2));
    // The inverse undoes position, rotation and scale: the offset (2, 0, 0) turns back to (0, 0,
    // 2) and shrinks to (0, 0, 1).
    EXPECT_EQ(parent.InverseTransformPoint(child.Position()), Vector3(0, 0, 1));
}

TEST_F(TransformTest, SetParentKeepsOrResetsTheWorldPlacement) {
    Transform& parent = Make("p");
    parent.SetPosition({10, 0, 0});
    Transform& kept = Make("kept");
    kept.SetPosition({1, 1, 1});
    kept.SetParent(&parent);
    EXPECT_EQ(kept.Position(), Vector3(1, 1, 1));
    // To stay at x = 1 under a parent at 10, the local x becomes 1 - 10 = -9.
    EXPECT_EQ(kept.LocalPosition(), Vector3(-9, 1, 1));
    Transform& local = Make("local");
    local.SetPosition({1, 1, 1});
    local.SetParent(&parent, false);
    EXPECT_EQ(local.LocalPosition(), Vector3(1, 1, 1));
    EXPECT_EQ(local.Position(), Vector3(11, 1, 1));
    // Of the three objects made here two now have a parent; detaching one below brings the count
    // to 2.
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 1);
    local.SetParent(nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 2);
}

TEST_F(TransformTest, SiblingOrderAndPaths) {
    Transform& parent = Make("p");
    Transform& a = Make("a");
    Transform& b = Make("b");
    Transform& c = Make("c");
    for (Transform* t : {&a, &b, &c}) t->SetParent(&parent);
    c.SetAsFirstSibling();
    EXPECT_EQ(parent.Children(), (std::vector<Transform*>{&c, &a, &b}));
    // The order goes from c, a, b to c, b, a, and the move of b to the front then gives b, c, a.
    a.SetAsLastSibling();
    EXPECT_EQ(a.GetSiblingIndex(), 2);
    b.SetSiblingIndex(0);
    EXPECT_EQ(parent.GetChild(0), &b);
    Transform& deep = Make("deep");
    deep.SetParent(&b);
    EXPECT_EQ(parent.Find("b/deep"), &deep);
    // Paths follow the names level by level from the parent; a has no child called deep, so the
    // result is null.
    EXPECT_EQ(parent.Find("a/deep"), nullptr);
    // deep sits below b, which sits below parent, so this would close a loop. The call leaves the
    // hierarchy as it is.
    parent.SetParent(&deep);
    EXPECT_EQ(parent.Parent(), nullptr) << "a parent cannot become its descendant's child";
}

/*
 * Copies small object trees and checks that the copy is complete and separate from its original.
 * Linker carries references, a list, a map and a vector, which Describe registers by name as
 * fields. The first test fills a root and its child with links inside and outside the tree, copies
 * the root and compares each link with its expected target. The second covers where a copy is
 * placed and what copying a component returns.
 */
#include "../support/EngineFixture.h"

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;

namespace {

// The names are relative to the copied tree: inside and sibling point into it, outside points
// beyond it, and list mixes both kinds.
class Linker : public Behaviour {
    FERNIX_REFLECTED(Linker)
public:
    Ref<GameObject> inside;
    Ref<Transform> outside;
    Ref<Linker> sibling;
    std::vector<Ref<Transform>> list;
    std::map<std::string, int> scores;
    Vector3 offset;
    int awakeCount = 0;
    // awakeCount is not registered here, as Awake sets it for each instance.
    static void Describe(TypeBuilder<Linker>& t) {
        t.Name("Test.Linker").Base<Behaviour>();
        t.Field("inside", &Linker::inside).Field("outside", &Linker::outside).Field("sibling", &Linker::sibling);
        t.Field("list", &Linker::list).Field("scores", &Linker::scores).Field("offset", &Linker::offset);
    }

protected:
    void Awake() override {
        // Every reference is already remapped when the copy wakes.
        awakeCount = inside ? 1 : -1;
    }
};

class InstantiateTest : public EngineFixture {};

} // namespace

TEST_F(InstantiateTest, InnerReferencesPointIntoTheCopyOuterOnesStay) {
    GameObject* outsider = GameObject::Create("outsider");
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    child->GetTransform().SetParent(&root->GetTransform());
    child->GetTransform().SetLocalPosition({0, 1, 0});
    auto* rootLinker = root->AddComponent<Linker>();
    auto* childLinker = child->AddComponent<Linker>();
    rootLinker->inside = child;
    rootLinker->outside = &outsider->GetTransform();
    rootLinker->sibling = childLinker;
    rootLinker->list = {&child->GetTransform(), &outsider->GetTransform()};
    rootLinker->scores = {{"a", 1}, {"b", 2}};
    rootLinker->offset = {1, 2, 3};
    // Together with the root's link to the child this forms a cycle, so links must be remapped
    // both down and up the tree.
    childLinker->inside = root;

    GameObject* copy = GameObject::Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    // Only the root of the copy gets the suffix; the child keeps its name.
    EXPECT_EQ(copy->Name(), "root(Clone)");
    GameObject* copiedChild = copy->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(copiedChild->Name(), "child");
    EXPECT_EQ(copiedChild->GetTransform().LocalPosition(), Vector3(0, 1, 0));

    auto* copyLinker = copy->GetComponent<Linker>();
    auto* copiedChildLinker = copiedChild->GetComponent<Linker>();
    EXPECT_EQ(copyLinker->inside.Get(), copiedChild);
    EXPECT_EQ(copyLinker->outside.Get(), &outsider->GetTransform());
    EXPECT_EQ(copyLinker->sibling.Get(), copiedChildLinker);
    // List elements are remapped one by one: the first moves to the copied child, the second keeps
    // its outer target.
    EXPECT_EQ(copyLinker->list[0].Get(), &copiedChild->GetTransform());
    EXPECT_EQ(copyLinker->list[1].Get(), &outsider->GetTransform());
    EXPECT_EQ(copyLinker->scores, rootLinker->scores);
    EXPECT_EQ(copyLinker->offset, Vector3(1, 2, 3));
    EXPECT_EQ(copiedChildLinker->inside.Get(), copy);
    // A value of 1 also shows that the original's -1 was not carried over.
    EXPECT_EQ(copyLinker->awakeCount, 1);
    EXPECT_EQ(rootLinker->inside.Get(), child) << "the original is untouched";
}

TEST_F(InstantiateTest, CopyUnderAParentAndAtAPlace) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetPosition({5, 0, 0});
    GameObject* original = GameObject::Create("thing");
    original->GetTransform().SetLocalPosition({1, 0, 0});
    GameObject* local = GameObject::Instantiate(*original, &parent->GetTransform());
    // The local position is kept under the new parent, so the world position is 5 + 1 = 6.
    EXPECT_EQ(local->GetTransform().Position(), Vector3(6, 0, 0));
    // With a place given, the original's own position of (1, 0, 0) is not used.
    GameObject* placed = GameObject::Instantiate(*original, Vector3(0, 3, 0), Quaternion::identity);
    EXPECT_EQ(placed->GetTransform().Position(), Vector3(0, 3, 0));
    auto* linker = original->AddComponent<Linker>();
    // Copying a component copies its whole object and returns the matching component on the copy.
    auto* copied = GameObject::Instantiate(*linker, &parent->GetTransform());
    EXPECT_EQ(copied->GetGameObject()->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_NE(copied, linker);
}

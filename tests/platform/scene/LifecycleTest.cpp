/*
 * Checks the order of life-cycle callbacks, delayed destruction and the searches for objects.
 * Recorder overrides the callbacks and writes the object's name and the callback's name to a
 * journal, which a test compares with the expected sequence. Waking and enabling happen inside the
 * call that causes them, while Start, the updates and the end of a destroyed object need a frame.
 * Tests therefore often clear the journal after the set-up, so that only the step of interest is
 * left in it.
 */
#include "../support/EngineFixture.h"

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;
using Fernix::Platform::Testing::Journal;

namespace {

// Recorders are created by the engine and are handed no journal, so they reach the current one
// through this pointer. Note uses it without a check, so it must be set before a Recorder wakes.
Journal* g_journal = nullptr;

class Recorder : public Behaviour {
    FERNIX_REFLECTED(Recorder)
public:
    static void Describe(TypeBuilder<Recorder>& t) { t.Name("Test.Recorder").Base<Behaviour>(); }

protected:
    // An entry reads like "a.Awake", which keeps several objects apart in one journal.
    void Note(const char* what) const { g_journal->push_back(GetGameObject()->Name() + "." + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnGUI() override { Note("OnGUI"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
};

class LifecycleTest : public EngineFixture {
protected:
    // Set in the constructor, so the journal is ready before the test body adds its first
    // Recorder.
    LifecycleTest() { g_journal = &journal; }
    ~LifecycleTest() override { g_journal = nullptr; }
    Journal journal;
};

} // namespace

TEST_F(LifecycleTest, OneFrameRunsThePhasesInOrder) {
    GameObject::Create("a")->AddComponent<Recorder>();
    // 0.02 s frames: exactly one fixed step per frame.
    Frames(1, 0.02f);
    PlayerLoop::NotifyQuit();
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate",
                                "a.OnGUI", "a.OnApplicationQuit"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenActivatedAndDisableBeforeDestroy) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    object->AddComponent<Recorder>();
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    journal.clear();
    Object::Destroy(object);
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    // 0.005 s is less than a fixed step of 0.02 s, so no FixedUpdate is recorded. The object still
    // gets its whole last frame, even its first Start, before it is disabled and destroyed.
    Frames(1, 0.005f);
    EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "a.LateUpdate", "a.OnGUI", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentFollowsTheParent) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    child->AddComponent<Recorder>();
    journal.clear();
    child->GetTransform().SetParent(&parent->GetTransform());
    parent->SetActive(false);
    // The parent changes only the child's effective state; the child's own flag stays on, which is
    // why it comes back with the parent.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    parent->SetActive(true);
    // Awake is missing here, as it ran when the component was added and does not repeat.
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourIsNotUpdatedButStillStartsWhenEnabled) {
    auto* recorder = GameObject::Create("a")->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    // Removes the entries for waking, enabling and disabling, so what remains comes from the
    // frames.
    journal.clear();
    Frames(1, 0.005f);
    EXPECT_TRUE(journal.empty());
    recorder->SetEnabled(true);
    Frames(1, 0.005f);
    // Start was held back while the behaviour was disabled and runs in its first enabled frame,
    // ahead of Update.
    EXPECT_EQ(journal, (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnGUI"}));
}

TEST_F(LifecycleTest, DestroyedReferencesReadAsNone) {
    GameObject* object = GameObject::Create("a");
    Ref<GameObject> ref(object);
    Ref<Recorder> component(object->AddComponent<Recorder>());
    Ref<Transform> transform(&object->GetTransform());
    Object::Destroy(object);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    // IsAlive turns false as soon as Destroy is called, while references hold until the frame
    // ends.
    EXPECT_FALSE(object->IsAlive());
    Frames(1);
    // Destroying the object also empties the references to its component and its transform.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    EXPECT_FALSE(transform);
    EXPECT_TRUE(ref == nullptr);
    // Using an empty reference throws instead of reaching a dead object.
    EXPECT_THROW(ref->Name(), MissingReferenceError);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, DestroyWithDelayUsesGameTime) {
    Ref<GameObject> ref(GameObject::Create("a"));
    Object::Destroy(ref.Get(), 0.5f);
    Frames(39); // 0.4875 s
    EXPECT_TRUE(ref);
    // The fortieth frame brings game time to 40 / 80 = 0.5 s, the full delay.
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
    GameObject* object = GameObject::Create("a");
    Ref<Recorder> recorder(object->AddComponent<Recorder>());
    Object::Destroy(recorder.Get());
    Frames(1, 0.005f);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(GameObject::Find("a"), nullptr);
    EXPECT_EQ(journal.back(), "a.OnDestroy");
}

TEST_F(LifecycleTest, FindsByNameTagAndType) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    b->SetTag("Player");
    b->GetTransform().SetParent(&a->GetTransform());
    b->AddComponent<Recorder>();
    GameObject* c = GameObject::Create("c");
    c->SetTag("Player");
    c->SetActive(false);
    EXPECT_EQ(GameObject::Find("b"), b);
    EXPECT_EQ(GameObject::Find("c"), nullptr) << "inactive objects are not found by name";
    // c has the same tag but is inactive, so it is left out here as well.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), std::vector<GameObject*>{b});
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), b->GetComponent<Recorder>());
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), b->GetComponent<Recorder>());
    // The search upwards begins at the object itself, so b's own transform is found before its
    // parent's.
    EXPECT_EQ(b->GetComponentInParent<Transform>(), &b->GetTransform());
}

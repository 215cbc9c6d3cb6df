// A behaviour whose required references are missing says which, once, and stays off.

#include "../support/EngineFixture.h"

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RequiredReferences.h"
#include "platform/scene/Transform.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;

namespace {

class Follower : public Behaviour {
    FERNIX_REFLECTED(Follower)
public:
    Ref<Transform> target;
    Ref<Transform> anchor;
    int updates = 0;
    static void Describe(TypeBuilder<Follower>& t) { t.Name("Test.Follower").Base<Behaviour>(); }

protected:
    void Awake() override { RequireReferences(*this, {{"target", target}, {"anchor", anchor}}); }
    void Update() override { ++updates; }
};

class RequiredReferencesTest : public EngineFixture {};

} // namespace

TEST_F(RequiredReferencesTest, AMissingReferenceIsReportedOnceByNameAndItsBehaviourStaysOff) {
    struct Case {
        const char* name;
        bool target;
        bool anchor;
        const char* report; // empty: none expected
    };
    const Case cases[] = {
        {"all wired", true, true, ""},
        {"no target", false, true, "Test.Follower on \"no target\" is switched off: it has no \"target\""},
        {"neither", false, false,
         "Test.Follower on \"neither\" is switched off: it has no \"target\", \"anchor\""},
    };
    Transform& somewhere = GameObject::Create("somewhere")->GetTransform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        GameObject* object = GameObject::Create(c.name);
        object->SetActive(false);
        auto* follower = object->AddComponent<Follower>();
        if (c.target) follower->target = &somewhere;
        if (c.anchor) follower->anchor = &somewhere;
        object->SetActive(true);
        Frames(3);
        const bool wired = std::string(c.report).empty();
        EXPECT_EQ(follower->Enabled(), wired);
        EXPECT_EQ(follower->updates, wired ? 3 : 0);
        ASSERT_EQ(log.Lines().size(), wired ? 0u : 1u) << "reported at set-up, not on every frame";
        if (!wired) {
            EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
            EXPECT_EQ(log.Lines()[0].text, c.report);
        }
    }
}

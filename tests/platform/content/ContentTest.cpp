/*
 * Loads JSON documents through Resources and SceneManager and checks the assets, templates and
 * scenes that come out, as well as the errors for defective ones. The reflected types declared
 * here are the load targets: their Describe functions supply the type, field and enum names that
 * the documents and the expected messages use, so a rename has to be made in both places. The
 * fixture constructor requests their type descriptions before a test body runs. Scene work is
 * asynchronous, so those tests start an operation, advance a frame and then look at the result.
 * Failures are read back from the log that the fixture provides.
 */
#include "../support/EngineFixture.h"

#include "platform/content/ContentError.h"
#include "platform/datetime/DateTime.h"
#include "platform/objects/Asset.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;

namespace {

enum class Direction { Up, Down, Left, Right };
// An enum cannot hold a static member, so its description is a free function, unlike the static
// Describe of the classes below. The bad/BadEnum case expects the names listed as (Up, Down, Left,
// Right), the order of these Value calls, so reordering them changes that message.
void Describe(TypeBuilder<Direction>& t) {
    t.Name("Test.Direction").Value("Up", Direction::Up).Value("Down", Direction::Down);
    t.Value("Left", Direction::Left).Value("Right", Direction::Right);
}

// A plain value type without the Reflected base. EverythingAsset holds it both as a direct field
// and as a vector element, which covers nested descriptions in both positions.
struct Step {
    std::string label;
    std::vector<float> weights;
    static void Describe(TypeBuilder<Step>& t) { t.Name("Test.Step").Field("label", &Step::label).Field("weights", &Step::weights); }
};

// Base type of the owned, polymorphic fields of EverythingAsset. The bad/WrongOwned case expects
// its described name, Test.Shape, in the error for a $type that does not derive from it.
class Shape : public Reflected {
    FERNIX_REFLECTED(Shape)
public:
    static void Describe(TypeBuilder<Shape>& t) { t.Name("Test.Shape"); }
};
class Circle : public Shape {
    FERNIX_REFLECTED(Circle)
public:
    float radius = 1;
    static void Describe(TypeBuilder<Circle>& t) { t.Name("Test.Circle").Base<Shape>().Field("radius", &Circle::radius); }
};

// Carries one reference to another object's component and one to its own type, so that copying a
// template can show whether references inside it are redirected to the copy.
class Holder : public Behaviour {
    FERNIX_REFLECTED(Holder)
public:
    Ref<Transform> target;
    Ref<Holder> self;
    static void Describe(TypeBuilder<Holder>& t) {
        t.Name("Test.Holder").Base<Behaviour>().Field("target", &Holder::target).Field("self", &Holder::self);
    }
};

class EverythingAsset : public Asset {
    FERNIX_REFLECTED(EverythingAsset)
public:
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    std::string title;
    DateTime when;
    Direction direction = Direction::Up;
    // The sevens are a marker: the document changes just the y of velocity, and the expected (7,
    // 5, 7) shows that x and z were left alone.
    Vector3 position, velocity{7, 7, 7};
    Color tint;
    std::vector<int> numbers;
    std::vector<std::string> names;
    std::map<std::string, int> scores;
    Step step;
    std::vector<Step> steps;
    Ref<EverythingAsset> other;
    Ref<GameObject> thing;
    Ref<Transform> thingChild;
    // The initialiser belongs to noShape alone; shape starts out null. Because noShape begins with
    // a Circle, finding it null after a load proves that the document cleared it and that the
    // default was not simply kept.
    std::shared_ptr<Shape> shape, noShape = std::make_shared<Circle>();
    AnimationCurve curve;
    Gradient glow;
    Ease ease = Ease::Linear;

    // The strings are the keys found under /fields in a document, as in the pointer
    // /fields/numbers/1. A key with no Field entry is refused, which bad/UnknownField checks with
    // 'colour'.
    static void Describe(TypeBuilder<EverythingAsset>& t) {
        using E = EverythingAsset;
        t.Name("Test.EverythingAsset").Base<Asset>();
        t.Field("flag", &E::flag).Field("count", &E::count).Field("big", &E::big).Field("ratio", &E::ratio);
        t.Field("precise", &E::precise).Field("title", &E::title).Field("when", &E::when);
        t.Field("direction", &E::direction).Field("position", &E::position).Field("velocity", &E::velocity);
        t.Field("tint", &E::tint).Field("numbers", &E::numbers).Field("names", &E::names);
        t.Field("scores", &E::scores).Field("step", &E::step).Field("steps", &E::steps).Field("other", &E::other);
        t.Field("thing", &E::thing).Field("thingChild", &E::thingChild).Field("shape", &E::shape);
        t.Field("noShape", &E::noShape).Field("curve", &E::curve).Field("glow", &E::glow).Field("ease", &E::ease);
    }
};

class ContentTest : public EngineFixture {
protected:
    ContentTest() {
        // Documents name types by text. Circle in particular is reached by the tests just as the
        // dynamic type of a shape and is not the type argument of any load, so its description is
        // requested here.
        TypeOf<EverythingAsset>();
        TypeOf<Holder>();
        TypeOf<Circle>();
    }
};

} // namespace

TEST_F(ContentTest, LoadsEveryFieldKind) {
    auto* asset = Resources::Load<EverythingAsset>("assets/Everything");
    // A failed load returns null and logs the reason, so the last log line is printed with the
    // failure. The empty check is needed because back() on an empty vector is undefined.
    ASSERT_NE(asset, nullptr) << (log.Lines().empty() ? "" : log.Lines().back().text);
    EXPECT_EQ(asset->Name(), "Everything");
    EXPECT_TRUE(asset->flag);
    EXPECT_EQ(asset->count, -42);
    // Nine billion does not fit in 32 bits, so a value narrowed on the way in would fail here.
    EXPECT_EQ(asset->big, 9000000000LL);
    EXPECT_FLOAT_EQ(asset->ratio, 0.25f);
    // The nearest float to this number is about 1.00000012, so the check fails if the value passes
    // through single precision.
    EXPECT_DOUBLE_EQ(asset->precise, 1.0000001);
    EXPECT_EQ(asset->title, "Skate");
    EXPECT_EQ(asset->when, DateTime(2024, 5, 1, 12, 30, 0, 500, DateTimeKind::Utc));
    // DateTime equality compares ticks and ignores the kind, so the line above would pass with any
    // kind.
    EXPECT_EQ(asset->when.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(asset->direction, Direction::Left);
    EXPECT_EQ(asset->position, Vector3(1, 2, 3));
    EXPECT_EQ(asset->velocity, Vector3(7, 5, 7)) << "missing members keep their defaults";
    EXPECT_EQ(asset->tint, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(asset->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(asset->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(asset->scores, (std::map<std::string, int>{{"x", 1}, {"y", 2}}));
    EXPECT_EQ(asset->step.label, "first");
    EXPECT_EQ(asset->step.weights, (std::vector<float>{0.5f, 1.5f}));
    ASSERT_EQ(asset->steps.size(), 2u);
    EXPECT_EQ(asset->steps[1].weights, std::vector<float>{2});
    ASSERT_TRUE(asset->other);
    EXPECT_EQ(asset->other->title, "Other");
    // Everything refers to Other and Other refers back. Comparing pointers shows that the cycle
    // ends at the same instance instead of loading a second one.
    EXPECT_EQ(asset->other->other.Get(), asset) << "documents may refer to each other";
    ASSERT_TRUE(asset->thing);
    EXPECT_EQ(asset->thing->Name(), "Thing");
    ASSERT_TRUE(asset->thingChild);
    EXPECT_EQ(asset->thingChild->GetGameObject()->Name(), "Wheel");
    // The field's static type is Shape, so the cast shows that the concrete type came from the
    // document.
    auto* circle = dynamic_cast<Circle*>(asset->shape.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->radius, 2);
    EXPECT_EQ(asset->noShape, nullptr);
    ASSERT_EQ(asset->curve.keys.size(), 2u);
    EXPECT_FLOAT_EQ(asset->curve.Evaluate(0.5f), 5.0f) << "a straight line from (0, 0) to (1, 10)";
    EXPECT_EQ(asset->curve.postWrapMode, CurveWrapMode::Loop);
    EXPECT_EQ(asset->glow.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(asset->ease, Ease::OutBack);
    EXPECT_EQ(Resources::Load<EverythingAsset>("assets/Everything"), asset) << "loaded once";
}

// A loaded template belongs to no scene and is therefore not active in the hierarchy, while its
// instantiated copy is. The copy must also be self-contained, with its internal references
// pointing at its own parts.
TEST_F(ContentTest, TemplatesStayAsleepAndCopyWithTheirReferences) {
    auto* thing = Resources::Load<GameObject>("templates/Thing");
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->GetScene(), nullptr);
    EXPECT_FALSE(thing->ActiveInHierarchy());
    EXPECT_EQ(thing->Tag(), "Player");
    EXPECT_EQ(thing->Layer(), Layers::NameToLayer("UI"));
    Transform* wheel = thing->GetTransform().Find("Wheel");
    ASSERT_NE(wheel, nullptr);
    // Find returned the wheel although it is switched off itself, so the lookup does not skip
    // inactive children.
    EXPECT_FALSE(wheel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(wheel->LocalPosition(), Vector3(0, -1, 0));
    EXPECT_EQ(wheel->Forward(), Vector3::right);
    EXPECT_EQ(Resources::Load<Holder>("templates/Thing"), thing->GetComponent<Holder>())
        << "a component type loads the template root's component";

    GameObject* copy = GameObject::Instantiate(*thing);
    auto* holder = copy->GetComponent<Holder>();
    // In the template, target leads to the template's wheel. In the copy it has to lead to the
    // copy's wheel, or changing one instance would reach into the template.
    EXPECT_EQ(holder->target.Get(), copy->GetTransform().Find("Wheel"));
    EXPECT_EQ(holder->self.Get(), holder);
    EXPECT_TRUE(copy->ActiveInHierarchy());
}

TEST_F(ContentTest, ScenesLoadOnALaterFrameAndReplaceTheOldOnes) {
    GameObject* old = GameObject::Create("old");
    // The load destroys the old object, after which the raw pointer must not be followed. The Ref
    // can still be asked, and turns false once its object is gone.
    Ref<GameObject> oldRef(old);
    GameObject* kept = GameObject::Create("kept");
    Object::DontDestroyOnLoad(kept);
    AsyncOperation load = SceneManager::LoadSceneAsync("Level");
    // LoadSceneAsync just queues the work: until a frame has run the operation is not done and
    // nothing from the new scene can be found.
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    Frames(1);
    ASSERT_TRUE(load.IsDone());
    EXPECT_FALSE(load.Failed());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Level");
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 2);
    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetComponent<Holder>()->target.Get(), &GameObject::Find("B")->GetTransform());
    EXPECT_EQ(GameObject::Find("B")->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(GameObject::Find("kept"), kept);

    // A failed load is also reported a frame later, and it leaves the current scene active instead
    // of tearing it down first.
    AsyncOperation missing = SceneManager::LoadSceneAsync("Nowhere");
    Frames(1);
    EXPECT_TRUE(missing.Failed());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Level");
}

TEST_F(ContentTest, CreatedScenesAndUnloading) {
    Scene& preloader = SceneManager::CreateScene("Preloader");
    // Creating a scene does not activate it, so this is still the scene that was active before
    // Preloader.
    Scene& first = SceneManager::GetActiveScene();
    // The name is copied because the reference must not be used once the scene has been unloaded.
    const std::string firstName = first.Name();
    EXPECT_TRUE(SceneManager::SetActiveScene(preloader));
    GameObject* inPreloader = GameObject::Create("inside");
    EXPECT_EQ(inPreloader->GetScene(), &preloader);
    // New objects go into the active scene as roots. Parenting x under another object takes it off
    // the root list, which is why a single root is expected at the end.
    GameObject::Create("x")->GetTransform().SetParent(&inPreloader->GetTransform());
    AsyncOperation unload = SceneManager::UnloadSceneAsync(first);
    EXPECT_FALSE(unload.IsDone());
    Frames(1);
    EXPECT_TRUE(unload.IsDone());
    EXPECT_EQ(SceneManager::GetSceneByName(firstName), nullptr);
    EXPECT_EQ(preloader.GetRootGameObjects(), std::vector<GameObject*>{inPreloader});
}

TEST_F(ContentTest, MissingResourcesLoadAsNone) {
    EXPECT_EQ(Resources::Load<EverythingAsset>("assets/DoesNotExist"), nullptr);
    // This covers the missing path alone, since it runs before the load with the mismatched type.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Resources::Load<Holder>("assets/Everything"), nullptr) << "a document of another type";
}

TEST_F(ContentTest, DefectiveDocumentsFailWithOneClearError) {
    // Each case gives the document, the place in it that the error must point to, and a part of
    // the message. In /fields/numbers/1 the index counts from zero, so it means the second number.
    struct Case {
        const char* path;
        const char* pointer;
        const char* problem;
    };
    const Case cases[] = {
        {"bad/Malformed", "/", "malformed JSON"},
        {"bad/HugeNumber", "/", "malformed JSON"},
        {"bad/WrongType", "/fields/numbers/1", "expected an integer, found \"two\""},
        {"bad/UnknownField", "/fields/colour", "unknown field 'colour' of Test.EverythingAsset"},
        {"bad/UnknownType", "/type", "unknown type \"Test.Nope\""},
        {"bad/BadEnum", "/fields/direction", "expected one of Test.Direction (Up, Down, Left, Right), found \"Sideways\""},
        {"bad/MissingRef", "/fields/other", "no resource \"assets/Missing\" exists"},
        {"bad/OutOfRange", "/fields/count", "integer out of range"},
        {"bad/BadDate", "/fields/when", "expected a date-time"},
        {"bad/MissingId", "/root/components/0/fields/target", "no object has the id \"nobody\""},
        {"bad/WrongOwned", "/fields/shape/$type", "expected a type derived from Test.Shape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            // Asking for the base type Object lets documents of assets and of game objects both
            // through, so the error comes from the defect and not from a mismatch with the
            // requested type.
            Resources::LoadOrThrow(c.path, TypeOf<Object>());
            ADD_FAILURE() << "no error";
        } catch (const ContentError& error) {
            EXPECT_NE(error.File().find(std::string(c.path) + ".json"), std::string::npos) << error.File();
            EXPECT_EQ(error.Pointer(), c.pointer) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
        // Clearing first makes the single line counted below belong to the Load call that follows.
        // That call repeats the same path, so it also shows that the earlier failure did not leave
        // a usable result behind.
        log.Clear();
        EXPECT_EQ(Resources::Load(c.path, TypeOf<Object>()), nullptr);
        // An assertion is used because the next line reads element 0. If it fails, the remaining
        // cases do not run.
        ASSERT_EQ(log.Lines().size(), 1u) << "one error line";
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    }
    EXPECT_EQ(GameObject::AllObjects(true).size(), 0u) << "a failed load leaves nothing behind";
}

TEST_F(ContentTest, LoadAllFindsEveryAssetOfATypeUnderAFolder) {
    const auto assets = Resources::LoadAll<EverythingAsset>("assets");
    ASSERT_EQ(assets.size(), 2u);
    // The indexes rely on LoadAll returning Everything before Other.
    EXPECT_EQ(assets[0]->Name(), "Everything");
    EXPECT_EQ(assets[1]->title, "Other");
}

TEST_F(ContentTest, AssetCopiesAreDeepAndKeepTheName) {
    auto* asset = Resources::Load<EverythingAsset>("assets/Everything");
    ASSERT_NE(asset, nullptr);
    auto* copy = Asset::Copy(*asset);
    EXPECT_NE(copy, asset);
    EXPECT_EQ(copy->Name(), "Everything");
    EXPECT_EQ(copy->numbers, asset->numbers);
    // A Ref points at another asset without owning it, so the copy shares the target, while the
    // shape below is owned and must be duplicated.
    EXPECT_EQ(copy->other.Get(), asset->other.Get());
    // Without this check a copy whose shape was lost would pass the inequality below, since null
    // differs from the original pointer too.
    ASSERT_NE(copy->shape, nullptr);
    EXPECT_NE(copy->shape.get(), asset->shape.get()) << "owned objects are copied";
    copy->numbers.push_back(4);
    EXPECT_EQ(asset->numbers.size(), 3u);
}

// Start-up, the ready frame, the per-frame relay and quit, driven through the headless host.

#include "support/CoreTest.h"

#include "core/application/GameManager.h"
#include "core/application/StartupTime.h"
#include "core/attributes/Methods.h"
#include "core/serialization/SerializationComponent.h"
#include "platform/content/Resources.h"
#include "platform/files/Files.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/threading/MainThreadDispatcher.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Fernix;
using namespace Fernix::Testing;
using Core::GameManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Inherits the save-data component's Quit and its attribute.
class LaterSave : public Serialization::SerializationComponent {
    FERNIX_REFLECTED(LaterSave)
public:
    static void Describe(Platform::TypeBuilder<LaterSave>& t) {
        t.Name("CoreTest.LaterSave").Base<SerializationComponent>();
    }
};

// Two methods of one name: the lookup is ambiguous, so the attribute does not count.
class TwoQuits : public Recorder {
    FERNIX_REFLECTED(TwoQuits)
public:
    static void Describe(Platform::TypeBuilder<TwoQuits>& t) {
        t.Name("CoreTest.TwoQuits").Base<Recorder>();
        // 10 differs from the default of 50, so a lookup that wrongly settled on this declaration
        // would show in the result.
        Core::Methods::Declare(t, "Quit", &TwoQuits::Quit, MethodIndex(10));
        Core::Methods::Declare(t, "Quit", &TwoQuits::Update);
    }
};

class BootstrapTest : public CoreTest {
protected:
    std::vector<std::string> ActiveNames() const {
        std::vector<std::string> names;
        for (const auto& component : *GameManager::ActiveComponents())
            names.push_back(component->Name());
        return names;
    }
    // Picks the entries of one step, such as "A.Quit" and "B.Quit" for "Quit", and keeps them in
    // the order in which they happened.
    Journal Steps(const std::string& step) const {
        Journal found;
        for (const std::string& entry : journal)
            if (entry.ends_with("." + step)) found.push_back(entry);
        return found;
    }
};

} // namespace

TEST_F(BootstrapTest, TheLoadHookReplacesTheFirstSceneAndInitialisesEveryComponentInOrder) {
    // Lives in the scene that is open before start-up; its death below shows that the scene was
    // really replaced.
    Platform::GameObject* leftOver = Platform::GameObject::Create("LeftOver");
    StartHost("app");

    EXPECT_EQ(Platform::SceneManager::GetActiveScene().Name(), "Procedual-Preloader");
    Platform::GameObject* manager = Platform::GameObject::Find("GameManager");
    ASSERT_NE(manager, nullptr);
    // Being in the persistent scene is what lets the manager outlive the later load of the
    // gameplay scene.
    EXPECT_EQ(manager->GetScene(), &Platform::SceneManager::PersistentScene());
    EXPECT_EQ(Platform::Time::TargetFrameRate(), 80);
    EXPECT_FALSE(leftOver->IsAlive());
    // The empty entry is dropped; each copy is created and initialised before the next is made.
    EXPECT_THAT(ActiveNames(), ElementsAre("A", "B", "S", "C"));
    // S is the save-data component. It writes nothing to the journal, so it appears among the
    // names above but has no steps here.
    EXPECT_THAT(journal, ElementsAre("A.Create", "A.Init", "B.Create", "B.Init", "C.Create", "C.Init"));
    // The running component is a copy; the asset held by the resources stays a separate object.
    EXPECT_NE(GameManager::ActiveComponents()->front().Get(),
              Platform::Resources::Load<Core::Component<>>("components/A"));
    // Start-up alone does not make the game alive; that comes with the ready frame.
    EXPECT_FALSE(GameManager::GameAlive());
}

TEST_F(BootstrapTest, TheReadyFrameReadiesEverythingOnceAfterTheFirstUpdates) {
    int readyCount = 0;
    Platform::HeadlessHost& started = StartHost("app");
    // Added after start-up and still called, because readiness is reached only while frames run.
    GameManager::OnGameReady().Add([&readyCount] { ++readyCount; });
    started.RunFrames(3);

    EXPECT_EQ(readyCount, 1);
    EXPECT_TRUE(GameManager::GameAlive());
    EXPECT_EQ(Platform::SceneManager::GetActiveScene().Name(), "Level");
    EXPECT_THAT(Steps("Ready"), ElementsAre("A.Ready", "B.Ready", "C.Ready"));
    // Updates already run in the frame in which the scene finishes loading, before Ready.
    const auto firstReady = std::find(journal.begin(), journal.end(), "A.Ready");
    // Skips the six Create and Init entries of start-up. Exactly one round of updates lies between
    // them and the first Ready.
    EXPECT_THAT(Journal(journal.begin() + 6, firstReady), ElementsAre("A.Update", "B.Update", "C.Update"));
    // Three components over three frames, so the frame that readies the game costs no component an
    // update.
    EXPECT_EQ(Steps("Update").size(), 9u);

    const int starting = log.IndexOf("[ApplicationManager] Starting application.");
    const int ready = log.IndexOf("[ApplicationManager] Application ready, time to ready: ");
    // Checked first because a missing entry gives a negative index, which the comparison after it
    // would accept.
    EXPECT_GE(starting, 0);
    EXPECT_GT(ready, starting);
}

TEST_F(BootstrapTest, AComponentWhoseCreateFailsIsStillInitialisedReadiedAndUpdated) {
    StartHost("app").RunFrames(1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Error creating A: create failed"));
    // The failure is caught and logged for A alone, so A's Init follows directly and the start-up
    // of the others goes on.
    EXPECT_THAT(Journal(journal.begin(), journal.begin() + 2), ElementsAre("A.Create", "A.Init"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "A.Ready"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "A.Update"), journal.end());
}

// Quit order is by importance, lower first, and list order among equals. A, B and C all have the
// default 50. The save-data component stands third in the list, before C, but its 100 moves it to
// the end, so that what C writes while quitting still reaches the file.
TEST_F(BootstrapTest, QuitRunsInListOrderWithTheSaveDataComponentLastAndSavesWhatTheOthersWrote) {
    Platform::HeadlessHost& started = StartHost("app");
    started.RunFrames(2);
    started.Quit();

    EXPECT_THAT(Steps("Quit"), ElementsAre("A.Quit", "B.Quit", "C.Quit"));
    EXPECT_FALSE(GameManager::GameAlive());
    // C wrote its record in its Quit; the save-data component quit after it and wrote the file.
    EXPECT_THAT(Platform::Files::ReadAllText(SaveFile()),
                HasSubstr(R"("CoreTest.Recorder":{"$type":"CoreTest.RecorderData","value":7})"));
    EXPECT_GT(log.IndexOf("Succesfully saved data to: " + SavePath()),
              log.IndexOf("Succesfully loaded data from: "));
    EXPECT_EQ(Recorder::Instance(), nullptr) << "singletons yield none once the application has quit";
}

TEST_F(BootstrapTest, WithoutItsGameplaySceneTheGameNeverBecomesReady) {
    bool ready = false;
    Platform::HeadlessHost& started = StartHost("noscene");
    // Fails by staying false: the missing scene is reported as an error, and neither the start nor
    // the frames throw.
    GameManager::OnGameReady().Add([&ready] { ready = true; });
    started.RunFrames(5);
    EXPECT_FALSE(ready);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Scene 'Missing' couldn't be loaded"));
    EXPECT_THAT(Steps("Update"), ::testing::SizeIs(5)) << "the frame is still relayed";
}

TEST_F(BootstrapTest, WorkHandedOverFromAnotherThreadRunsInTheNextFrame) {
    Platform::HeadlessHost& started = StartHost("app");
    Platform::GameObject* dispatcher = Platform::GameObject::Find("MainThreadDispatcher");
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(dispatcher->GetScene(), &Platform::SceneManager::PersistentScene());
    bool ran = false;
    // The queue is fetched in the capture, on the main thread, before the worker starts; the
    // worker itself only enqueues.
    std::thread worker([queue = Platform::MainThreadDispatcher::Current(), &ran] {
        queue->Enqueue([&ran] { ran = true; });
    });
    // After the join the worker can no longer touch anything, so reading ran is free of a race. It
    // is still false because queued work waits for a frame, even once the worker has ended.
    worker.join();
    EXPECT_FALSE(ran);
    started.RunFrames(1);
    EXPECT_TRUE(ran);
}

// 50 is the answer whenever no single attribute applies: a method without one, an unknown name, or
// two methods sharing a name. An attribute on an inherited method counts, which gives LaterSave
// the 100 of its base.
TEST_F(BootstrapTest, QuitImportanceComesFromTheMethodIndexAttribute) {
    EXPECT_EQ(GameManager::GetMethodIndex(Platform::TypeOf<Serialization::SerializationComponent>(), "Quit"),
              100);
    EXPECT_EQ(GameManager::GetMethodIndex(Platform::TypeOf<Recorder>(), "Quit"), 50);
    EXPECT_EQ(GameManager::GetMethodIndex(Platform::TypeOf<Recorder>(), "Update"), 50);
    EXPECT_EQ(GameManager::GetMethodIndex(Platform::TypeOf<Recorder>(), "NoSuchMethod"), 50);
    EXPECT_EQ(GameManager::GetMethodIndex(Platform::TypeOf<LaterSave>(), "Quit"), 100);
    EXPECT_EQ(GameManager::GetMethodIndex(Platform::TypeOf<TwoQuits>(), "Quit"), 50);
}

// Cutting instead of rounding keeps 3.478 at 03.47, and keeps 599.999 at 09:59.99 where rounding
// would carry into ten minutes.
TEST(StartupTimeTest, MinutesSecondsAndHundredthsCutTowardZero) {
    const std::pair<double, const char*> cases[] = {
        {3.478, "00:03.47"}, {61.005, "01:01.00"}, {0.0, "00:00.00"}, {599.999, "09:59.99"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatStartupTime(Platform::TimeSpan::FromSeconds(seconds)), text) << seconds;
}

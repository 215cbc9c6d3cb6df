/*
 * Checks that one debug console exists at a time, on an object in the persistent scene, and that
 * the headless console keeps named actions and a record of its calls. Create returns the console
 * already there or makes one, through the factory if one was set before.
 */
#include "../support/EngineFixture.h"

#include "platform/debugconsole/DebugConsole.h"
#include "platform/debugconsole/HeadlessDebugConsole.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <gmock/gmock.h>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::EngineFixture;
using ::testing::ElementsAre;

using DebugConsoleTest = EngineFixture;

TEST_F(DebugConsoleTest, TheConsoleLivesOnOnePersistentObjectUntilDestroyed) {
    EXPECT_EQ(DebugConsoles::Instance(), nullptr);
    DebugConsole& console = DebugConsoles::Create();
    EXPECT_EQ(&DebugConsoles::Create(), &console) << "one console at a time";
    GameObject* object = DebugConsoles::ConsoleObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "DebugConsole");
    EXPECT_EQ(object->GetScene(), &SceneManager::PersistentScene());

    DebugConsoles::Destroy();
    EXPECT_EQ(DebugConsoles::Instance(), nullptr) << "gone as soon as destruction is asked for";
    // The instance is cleared at once, but its object is only expected to be gone after a frame
    // has run.
    Frames(1);
    EXPECT_EQ(GameObject::Find("DebugConsole"), nullptr);
    EXPECT_NE(&DebugConsoles::Create(), nullptr);
}

TEST_F(DebugConsoleTest, TheHeadlessConsoleKeepsItsActionsAndRecordsEveryCall) {
    // Casting to a reference throws if the default console is of another type, so the test fails
    // here instead of using a wrong object.
    auto& console = dynamic_cast<HeadlessDebugConsole&>(DebugConsoles::Create());
    int coins = 0;
    console.Show();
    console.AddAction("Add 500 coins", [&coins] { coins += 500; });
    console.AddAction("Add lootbox", [] {});
    console.AddAction("Add 500 coins", [&coins] { coins += 1; }); // replaces the first
    // Only the second action under this name runs, so coins ends at 1, not 500 or 501.
    EXPECT_TRUE(console.RunAction("Add 500 coins"));
    EXPECT_FALSE(console.RunAction("Open leaderboard"));
    EXPECT_TRUE(console.RemoveAction("Add lootbox"));
    console.Hide();

    EXPECT_EQ(coins, 1);
    EXPECT_FALSE(console.IsVisible());
    EXPECT_THAT(console.ActionNames(), ElementsAre("Add 500 coins"));
    // The record keeps failed calls and replaced actions too, while queries such as IsVisible
    // leave no entry.
    EXPECT_THAT(console.Calls(),
                ElementsAre("Show", "AddAction Add 500 coins", "AddAction Add lootbox",
                            "AddAction Add 500 coins", "RunAction Add 500 coins",
                            "RunAction Open leaderboard", "RemoveAction Add lootbox", "Hide"));
}

TEST_F(DebugConsoleTest, TheHostChoosesTheConsole) {
    HeadlessDebugConsole* made = nullptr;
    DebugConsoles::SetFactory([&made] {
        auto console = std::make_unique<HeadlessDebugConsole>();
        // The factory gives up ownership on return, so the address is noted first, for comparison
        // only.
        made = console.get();
        return console;
    });
    // The macro takes both values by reference, so `made` is compared after Create has run the
    // factory and filled it.
    EXPECT_EQ(&DebugConsoles::Create(), made);
}

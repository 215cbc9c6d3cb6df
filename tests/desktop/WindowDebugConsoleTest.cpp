/*
 * Checks the debug console that lives in the game's window: a list of named actions, and presses
 * that wait in a queue until RunPressed. The first tests use a console alone; the last goes
 * through the host, where the frame itself runs what was pressed.
 */
#include "desktop/console/WindowDebugConsole.h"
#include "DesktopFixture.h"
#include "platform/debugconsole/DebugConsole.h"
#include "platform/loop/Time.h"

#include <epoxy/gl.h>
#include <string>
#include <vector>

using namespace Fernix::Desktop;
using namespace Fernix::Platform;

namespace {

TEST(WindowDebugConsole, ActionsKeepTheirOrderAndAReplacedOneKeepsItsPlace) {
    WindowDebugConsole console;
    std::string ran;
    console.AddAction("Coins", [&] { ran += "c"; });
    console.AddAction("Reset", [&] { ran += "r"; });
    console.AddAction("Coins", [&] { ran += "C"; });
    EXPECT_EQ(console.ActionNames(), (std::vector<std::string>{"Coins", "Reset"}));
    EXPECT_TRUE(console.RunAction("Coins"));
    EXPECT_FALSE(console.RunAction("Missing"));
    EXPECT_TRUE(console.RemoveAction("Reset"));
    EXPECT_FALSE(console.RemoveAction("Reset"));
    // Only the replacement ran: the first "Coins" is gone, and removing "Reset" does not run it.
    EXPECT_EQ(ran, "C");
}

TEST(WindowDebugConsole, PressedButtonsRunOnceInOrderEvenWhenAnActionRemovesItself) {
    WindowDebugConsole console;
    std::string ran;
    console.AddAction("A", [&] {
        ran += "a";
        console.RemoveAction("A");
    });
    console.AddAction("B", [&] { ran += "b"; });
    console.Press("B");
    console.Press("A");
    console.Press("A");
    console.RunPressed();
    console.RunPressed();
    // Presses run in the order pressed, not added. The first "A" removes itself, so its second
    // press finds no action, and the second RunPressed finds an empty queue.
    EXPECT_EQ(ran, "ba");
}

class DesktopConsoleTest : public DesktopFixture {};

TEST_F(DesktopConsoleTest, TheGamesConsoleIsTheWindowOneAndItsButtonsRunInsideTheNextFrame) {
    // The cast gives null if the factory returned another kind of console, and the assertion then
    // stops the test before it is used.
    auto* console = dynamic_cast<WindowDebugConsole*>(&DebugConsoles::Create());
    ASSERT_NE(console, nullptr);
    // No frame has this number, so it stays recognisable if the action never runs.
    int ranInFrame = -1;
    console->AddAction("Add coins", [&] { ranInFrame = Time::FrameCount(); });
    console->Show();
    Render();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); // the overlay drew cleanly
    const int pressedDuring = Time::FrameCount();
    console->Press("Add coins");
    Render();
    // Running inside Press itself would have recorded `pressedDuring`, so this shows that the
    // press waited for the next frame.
    EXPECT_EQ(ranInFrame, pressedDuring + 1);
}

} // namespace

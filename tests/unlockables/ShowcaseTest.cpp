// Which unlocks earn a showcase: items of a category that wants the unlock effect, items outside
// the categories that have a renderer of their own, never items that turn it off.

#include "support/UnlockablesTest.h"

#include "unlockables/ui/UIModalUnlockableRendererContent.h"

using namespace Fernix;
using namespace Fernix::Testing;

namespace {

int Showcases(const Platform::LogCapture& log, const std::string& name) {
    int count = 0;
    for (const Platform::LogLine& line : log.Lines())
        count += line.text == "Showcase of " + name;
    return count;
}

} // namespace

TEST_F(UnlockablesTest, AFirstUnlockShowsTheShowcaseWhenTheItemsCategoryOrRendererAsksForIt) {
    const struct {
        const char* asset;
        const char* name;
        int showcases;
    } cases[] = {
        {"Flame", "Flame", 1},  // boards display the unlock effect
        {"Quiet", "Quiet", 0},  // the item turns its showcase off
        {"Harbor", "Harbor", 0}, // parks do not display the effect
        {"Loose", "Loose", 0},        // no category and no renderer of its own
    };
    for (const auto& c : cases) {
        Item(c.asset).Unlock();
        Item(c.asset).Unlock(); // already unlocked: no second showcase
        EXPECT_EQ(Showcases(run.log, c.name), c.showcases) << c.asset;
    }
}

TEST_F(UnlockablesTest, AnItemOutsideTheCategoriesWithItsOwnRendererIsShowcased) {
    Item("Loose").unlockableRenderer = Platform::Asset::Create<Unlockables::UI::UIModalUnlockableRendererContent>();
    Item("Loose").Unlock();
    EXPECT_EQ(Showcases(run.log, "Loose"), 1);
}

TEST_F(UnlockablesTest, PreparingTheShowcaseAgainStillShowsItOnce) {
    Unlockables::UnlockablesManager::Instance()->managerUI->PrepareUnlockableShowcase();
    Item("Flame").Unlock();
    EXPECT_EQ(Showcases(run.log, "Flame"), 1);
}

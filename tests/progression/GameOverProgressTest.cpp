// The progress bar on the shipped game's game-over dialog, 100 points a bar: the fill and the
// percentage the bar bounces to, the option it offers, the cover that drains only for a full bar,
// the item shown as its page shows it, and a bar with nothing left to offer, which steps aside by
// itself.

#include "../ui/gameover/GameOverFixture.h"

#include "core/utilities/PrefabComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "progression/unlocking/ApplicationProgressiveUnlockingData.h"
#include "progression/unlocking/ProgressiveUnlockingComponent.h"
#include "ui/gameover/UIModalGameOverModalWidget.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/options/UIModalAdOption.h"
#include "unlockables/Unlockable.h"
#include "unlockables/UnlockableCategory.h"
#include "unlockables/UnlockableExtensions.h"

using namespace Fernix;
using Fernix::ProgressiveUnlocking::ApplicationProgressiveUnlockingData;
using Fernix::ProgressiveUnlocking::ProgressiveUnlockingComponent;
using Testing::GameOverTest;

namespace {

constexpr const char* kBar = "GameOverProgress";

// Looks up the instantiated bar by its clone name and then the part by its ID in the prefab's
// indexer. The result is null when the bar is not on screen, has no indexer, or the part is of
// another type than T, so a test that dereferences it at once relies on OnToTheBar having
// succeeded.
template <class T> T* PartOf(const std::string& id) {
    Platform::GameObject* clone = Platform::GameObject::Find(std::string(kBar) + "(Clone)");
    auto* indexer = clone ? clone->GetComponent<PrefabComponentIndexer>() : nullptr;
    return indexer ? dynamic_cast<T*>(indexer->GetComponentForID(id)) : nullptr;
}

// A reference into the live record: tests write the fill before a game and read what the game left
// there.
float& StoredFill() {
    return ProgressiveUnlockingComponent::Instance()->Data()->progressPercentage;
}

} // namespace

class GameOverProgressTest : public GameOverTest {
protected:
    void SetUp() override {
        GameOverTest::SetUp();
        // With 100 points a bar, a score of 40 adds 0.4 to the fill.
        ApplicationProgressiveUnlockingData::Data()->scorePerUnlockable = 100;
    }
    // A succeeded game (no revive) from the title on to the bar, its animation done.
    void OnToTheBar(int score) {
        // The assertion below only leaves this helper, not the test that called it, which is why
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        EndGame(GameState::Succeeded, score);
        PressNoThanks();
        ASSERT_EQ(Shown(), std::vector<std::string>{kBar});
        RunSeconds(5.0);
    }
    // Needs an open dialog, since Dialog() is dereferenced unchecked; a dialog without options
    // gives null. The pointer belongs to the dialog, so don't keep it past the closing press.
    static const ModalOption* LastOption() {
        const auto& options = Dialog()->GetModalOptions();
        return options.empty() ? nullptr : options.back().Get();
    }
};

TEST_F(GameOverProgressTest, TheBarShowsTheFillAfterTheGameAndOffersTheItemOnceItIsFull) {
    struct Case {
        float stored;
        int score;
        float fill;
        std::string percent;
        std::string option;
    };
    // In the first row 0.35 is 35 points, and 35 + 40 = 75 gives 0.75. In the second 35 + 80 = 115
    // is cut to 100. A fill of exactly 1.0f also selects the expectations for a full bar in the
    // loop.
    const Case cases[] = {
        {0.35f, 40, 0.75f, "75 %", "Continue"},
        {0.35f, 80, 1.0f, "100 %", "Get it"},
        {0.999f, 0, 0.99f, "99 %", "Continue"},
        {0.2f, 10, 0.3f, "30 %", "Continue"}, // 0.3 × 100 is 30.000002 in floats
        {0.53f, 47, 1.0f, "100 %", "Get it"}, // exactly the missing points
        {1.0f, 0, 1.0f, "100 %", "Get it"},   // again, until it is taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " + " << c.score);
        StoredFill() = c.stored;
        ASSERT_NO_FATAL_FAILURE(OnToTheBar(c.score));
        EXPECT_FLOAT_EQ(PartOf<Platform::Slider>("bar")->Value(), c.fill);
        EXPECT_EQ(TextOf(kBar, "barText"), c.percent);
        ASSERT_NE(LastOption(), nullptr);
        EXPECT_EQ(LastOption()->description, c.option);
        EXPECT_EQ(dynamic_cast<const UI::UIModalAdOption*>(LastOption()) != nullptr, c.fill == 1.0f)
            << "the item comes after an interstitial";
        EXPECT_FLOAT_EQ(PartOf<Platform::Image>("overlay")->FillAmount(), c.fill == 1.0f ? 0.0f : 1.0f)
            << "only a full bar uncovers the item";
        EXPECT_NE(TextOf(kBar, "name"), "");
        // Two presses lead from the bar to no dialog at all, the state from which the next row
        // ends its game. Neither takes the item, so a full bar is still full afterwards.
        PressNoThanks();
        PressNoThanks();
        ASSERT_EQ(Dialog(), nullptr);
        EXPECT_FLOAT_EQ(StoredFill(), c.fill) << "saved when the game ended";
    }
}

// A board turns in its render texture, a park shows its picture; either fits the display's square
// (the pages' showcase is most of the screen wide) and sits under the cover.
TEST_F(GameOverProgressTest, TheItemShowsAsItsPageShowsItInsideTheDisplay) {
    for (const std::string category : {"category_boards", "category_parks"}) {
        SCOPED_TRACE(category);
        Unlockables::Unlockable* target = nullptr;
        // Takes the first locked item of the category; the check on target keeps later matches
        // from replacing it, and items without a category are passed over.
        for (const auto& item : ApplicationProgressiveUnlockingData::Data()->unlockablesToUnlock) {
            const auto* of = Unlockables::UnlockableExtensions::GetCategory(*item);
            if (!target && !item->Unlocked() && of && of->categoryname.Key() == category) target = item.Get();
        }
        ASSERT_NE(target, nullptr) << "a locked item of the category is on the list";
        // Storing the GUID fixes which item the bar offers; otherwise it would be picked at random
        // and might be of the other category.
        ProgressiveUnlockingComponent::Instance()->Data()->unlockableGUID = target->GUID();
        // From 0, the 10 points below fill only a tenth of the bar, so the cover has to stay
        // closed.
        StoredFill() = 0.0f;
        ASSERT_NO_FATAL_FAILURE(OnToTheBar(10));
        auto* display = PartOf<Platform::RectTransform>("display");
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->SizeDelta(), (Platform::Vector2{200.0f, 200.0f})) << "the display keeps its size";
        auto* shown = display->GetGameObject()->GetComponentInChildren<Platform::Graphic>();
        ASSERT_NE(shown, nullptr) << "the display holds the item's page display";
        if (category == "category_boards") {
            auto* model = dynamic_cast<Platform::RawImage*>(shown);
            ASSERT_NE(model, nullptr) << "a board is its turning model";
            EXPECT_NE(model->GetTexture(), nullptr);
        } else {
            auto* picture = dynamic_cast<Platform::Image*>(shown);
            ASSERT_NE(picture, nullptr) << "a park is its picture";
            EXPECT_EQ(picture->GetSprite(), target->uiImage.Get());
        }
        auto& rect = static_cast<Platform::RectTransform&>(shown->GetTransform());
        // Converts the item's width into the display's own units by dividing out the display's
        // scale. An item 850 wide at a fifth of the display's scale would measure 850 × 0.2 = 170,
        // which leaves 15 on each side of the 200 square.
        EXPECT_NEAR(rect.SizeDelta().x * rect.LossyScale().x / display->LossyScale().x, 170.0f, 0.5f)
            << "fits the display";
        EXPECT_FLOAT_EQ(PartOf<Platform::Image>("overlay")->FillAmount(), 1.0f) << "still under the cover";
        PressNoThanks();
        PressNoThanks();
        ASSERT_EQ(Dialog(), nullptr);
    }
}

TEST_F(GameOverProgressTest, WithNothingLeftToOfferTheBarStepsAsideAndTheCoinsFollow) {
    for (const auto& item : ApplicationProgressiveUnlockingData::Data()->unlockablesToUnlock)
        item->Unlock();
    EndGame(GameState::Succeeded, 30);
    PressNoThanks();
    // The one press above closed the dialog before the bar. Nothing is pressed here, so the coins
    // can only appear if the bar leaves by itself within this time.
    RunSeconds(1.5);
    EXPECT_EQ(Shown(), std::vector<std::string>{"GameOverCoins"});
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Error,
                     "Progressive unlocking has no item left to offer: every listed item is unlocked"));
    log.Clear();
}

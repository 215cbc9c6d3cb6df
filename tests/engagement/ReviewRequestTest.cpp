// The request to review the game, offered at game ends of the shipped game.

#include "support/EngagementTest.h"

#include "core/gameplay/GameplayObject.h"
#include "platform/device/Device.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace Engagement::Testing;
using Fernix::Core::GameplayObject;
using Fernix::Platform::Device;

namespace {

// Raises the event that ends a game instead of playing one, then looks for the review dialog by
// its localized text and answers it through its buttons. What decides whether the dialog comes is
// the number of ends and two fields of the saved record: whether the game was reviewed, and when a
// request was last denied. The tests read those fields after each answer, and one rewrites the
// time to avoid waiting.
class ReviewRequestTest : public EngagementTest {
protected:
    // Ends games as the game-over dialog does when it is left.
    void EndGames(int count) {
        for (int i = 0; i < count; ++i) GameplayObject::OnStopAfterGameOver().Raise();
        run().Seconds(0.5);
    }
    static Fernix::UI::UIModalWidget* ReviewDialog() { return OpenDialogWithText("reminder_review"); }
    void Accept() {
        Press(*ReviewDialog()->GetModalOptions().at(0));
        run().Seconds(0.5);
    }
    void Decline() {
        ASSERT_TRUE(ReviewDialog()->noThanksButton);
        ASSERT_TRUE(ReviewDialog()->noThanksButton->GetGameObject()->ActiveInHierarchy()) << "no no-thanks button";
        ReviewDialog()->noThanksButton->GetGameObject()->GetComponent<Fernix::Platform::Button>()->Press();
        run().Seconds(0.5);
    }
};

} // namespace

TEST_F(ReviewRequestTest, TheThirdGameEndAsksAndAcceptingOpensTheReviewPageOnceForGood) {
    StartOffline();
    EndGames(2);
    EXPECT_EQ(ReviewDialog(), nullptr) << "asked before the third game";
    EndGames(1);
    ASSERT_NE(ReviewDialog(), nullptr);
    EXPECT_EQ(ReviewDialog()->GetModalOptions().at(0)->description, Localized("confirm_key"));
    Accept();
    EXPECT_EQ(ReviewDialog(), nullptr);
    EXPECT_THAT(Device::OpenedUrls(), ::testing::ElementsAre("https://fernix.example/skatepark/review"));
    EXPECT_TRUE(run().log.Contains("Start review display"));
    EXPECT_TRUE(run().log.Contains("Finish review display"));
    EXPECT_TRUE(Record().hasReviewedApp);

    // A new start over the same data folder, so the yes has to come from the save. Five ends go
    // well past the third, where the first start asked.
    StartOffline();
    EndGames(5);
    EXPECT_EQ(ReviewDialog(), nullptr) << "asked again after a yes";
}

TEST_F(ReviewRequestTest, AfterANoItStaysQuietForTheTimeOutAndAsksAtTheFirstGameEndAfterIt) {
    StartOffline();
    EndGames(3);
    ASSERT_NE(ReviewDialog(), nullptr);
    Decline();
    EXPECT_EQ(ReviewDialog(), nullptr);
    EXPECT_TRUE(run().log.Contains("Review request denied"));
    const DateTime denied = Record().timeRequestForReviewWasDenied;
    EXPECT_LT(DateTime::UtcNow() - denied, Fernix::Platform::TimeSpan::FromSeconds(60));

    EndGames(2);
    EXPECT_EQ(ReviewDialog(), nullptr) << "asked within the time-out";
    // Moves the denial into the past instead of waiting. If the time-out were 100 s, the denial
    // would now lie about 99 s back, still inside it; the next change makes it about 101 s, just
    // outside.
    Record().timeRequestForReviewWasDenied = denied.AddSeconds(-Manager().reviewRequestTimeOutAfterNo + 1.0);
    EndGames(1);
    EXPECT_EQ(ReviewDialog(), nullptr) << "asked a second before the time-out ends";
    Record().timeRequestForReviewWasDenied = denied.AddSeconds(-Manager().reviewRequestTimeOutAfterNo - 1.0);
    EndGames(1);
    EXPECT_NE(ReviewDialog(), nullptr) << "not asked at the first game end after the time-out";
    EXPECT_FALSE(Record().hasReviewedApp);
}

TEST_F(ReviewRequestTest, APageThatCannotOpenLeavesTheGameUnreviewed) {
    StartOffline();
    // With recording off, opening the page needs a real program, which the changed PATH keeps from
    // being found.
    Device::Settings().recordOpenedUrls = false;
    // Copied into a string because the pointer from getenv may no longer hold the old value after
    // setenv.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", data.Path().c_str(), 1); // no opener program to be found
    EndGames(3);
    ASSERT_NE(ReviewDialog(), nullptr);
    Accept();
    // The environment belongs to the whole process, so PATH is put back before the checks and for
    // the tests that follow.
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(Record().hasReviewedApp);
    EXPECT_TRUE(run().log.Contains("Cannot open https://fernix.example/skatepark/review"));
}

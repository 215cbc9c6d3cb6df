/*
 * Changes the set of tweens while it is being updated or cleared: callbacks kill, replace and
 * create tweens, and the checks count how often callbacks ran and how far values got. The handles
 * are declared before the callbacks that capture them by reference, so that a callback sees what
 * is assigned to them later.
 */
#include "TweenTestSupport.h"

#include <vector>

using namespace Fernix::Platform;
using TweenUpdateSafety = Fernix::Platform::TweenTests::TweenTest;

TEST_F(TweenUpdateSafety, ACallbackMayKillATweenLaterInTheSameUpdate) {
    float later = 0.0f;
    int laterKills = 0;
    Tween victim;
    TweenValue(1.0f, 0.25f).OnComplete([&] { victim.Kill(); });
    victim = Tweens::To([&] { return later; }, [&](float v) { later = v; }, 1.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .OnKill([&] { ++laterKills; });
    // The killer ends on frame 20, so the victim has moved on 19 frames: 19 / 80 = 0.2375.
    Frames(20);
    EXPECT_NEAR(later, 0.2375f, 1e-4f); // the frame the killer completed did not move it
    Frames(10);
    EXPECT_NEAR(later, 0.2375f, 1e-4f);
    EXPECT_EQ(laterKills, 1);
}

TEST_F(TweenUpdateSafety, ACallbackMayKillItsOwnTweenOrReplaceItself) {
    int updates = 0;
    Tween self;
    self = TweenValue(1.0f, 1.0f).OnUpdate([&] {
        if (++updates == 3) self.Kill();
    });
    int replaced = 0;
    Tween swapper;
    swapper = TweenValue(1.0f, 1.0f).OnUpdate([&] { swapper.OnUpdate([&] { ++replaced; }); });
    Frames(10);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(self.IsActive());
    // The first frame runs the original callback, which swaps in the counter; the other 9 frames
    // run the counter.
    EXPECT_EQ(replaced, 9);
}

TEST_F(TweenUpdateSafety, TweensMadeDuringTheUpdateFirstMoveOnTheNextFrame) {
    float made = 0.0f;
    Tween child;
    TweenValue(1.0f, 0.25f).OnComplete([&] {
        child =
            Tweens::To([&] { return made; }, [&](float v) { made = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
        // Enough new tweens to make the pool grow while the update walks it.
        for (int i = 0; i < 100; ++i)
            Tweens::DelayedCall(0.1f, [] {});
    });
    Frames(20);
    EXPECT_TRUE(child.IsActive());
    EXPECT_EQ(child.Elapsed(), 0.0f);
    Frames(1);
    // Frame 21 is the child's first step, 1/80 of the way.
    EXPECT_NEAR(made, 0.0125f, 1e-5f);
}

TEST_F(TweenUpdateSafety, KilledTweensAreRecycledAndTheirCallbacksReleased) {
    auto held = std::make_shared<int>(0);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 50; ++i)
            Tweens::DelayedCall(0.0f, [held] { ++*held; });
        EXPECT_EQ(Tweens::ActiveCount(), 50);
        Frames(1);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
    EXPECT_EQ(*held, 150);
    // Only the local pointer is left, so the 150 lambdas and their copies of it are gone.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TweenUpdateSafety, KillingFromOnKillAndDuringKillAllIsSafe) {
    std::vector<Tween> chain(5);
    int kills = 0;
    for (std::size_t i = 0; i < chain.size(); ++i)
        chain[i] = Tweens::DelayedCall(1.0f, [] {}).OnKill([&, i] {
            ++kills;
            // KillAll also meets tweens already killed through this chain; a total of 5 shows that
            // no OnKill ran twice.
            if (i + 1 < chain.size()) chain[i + 1].Kill();
        });
    Tweens::KillAll();
    EXPECT_EQ(kills, 5);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

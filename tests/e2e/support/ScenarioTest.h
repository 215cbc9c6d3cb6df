#pragma once
// End-to-end scenarios: the shipped game in the headless host, played by input scripts
// (docs/script-format.md) the way a player plays it: at every jump the arrows of the trick on show
// are swiped, or a wrong one on purpose.

#include "../../skatepark/support/SkateparkRun.h"

#include "platform/input/InputScriptPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace Skatepark::Testing {

class ScenarioTest : public ::testing::Test {
protected:
    using SwipeDirection = SkateboardController::SwipeDirection;

    // Once the start-up cover has gone, taps the screen, which starts a game, and waits for it.
    void TapToPlay() {
        run.Play(kTapToPlay);
        ASSERT_TRUE(run.RunUntil([this] { return Fernix::Core::GameplayObject::IsPlaying(); }, 6.0))
            << "the tap started no game";
    }
    static constexpr const char* kTapToPlay = "wait 4.5\ntap 50% 50%\n";
    // Until the next jump begins (its arrows show and swipes count); fails the test after 10 s.
    void WaitForJump() {
        ASSERT_TRUE(run.RunUntil([this] { return run.Controller().canDoTrick; }, 10.0)) << "no jump began";
    }
    // Until the jump has been judged.
    void WaitForLanding() {
        ASSERT_TRUE(run.RunUntil([this] { return !run.Controller().canDoTrick; }, 3.0))
            << "the jump never ended";
    }
    // A script that swipes `swipes`, one after the other.
    static std::string SwipeScript(const std::vector<SwipeDirection>& swipes) {
        std::string script;
        for (const SwipeDirection swipe : swipes)
            script += std::string("swipe ") + SwipeDirectionName(swipe) + "\nwait 0.05\n";
        return script;
    }
    // The trick on show, with the swipe at `wrongAt` turned the other way (none when negative).
    std::vector<SwipeDirection> ShownTrick(int wrongAt = -1) const {
        std::vector<SwipeDirection> swipes = run.Controller().generatedSequence.swipes;
        if (wrongAt < 0) return swipes;
        SwipeDirection& wrong = swipes.at(static_cast<std::size_t>(wrongAt));
        wrong = Opposite(wrong);
        return swipes;
    }
    static SwipeDirection Opposite(SwipeDirection direction) {
        switch (direction) {
        case SwipeDirection::up:
            return SwipeDirection::down;
        case SwipeDirection::down:
            return SwipeDirection::up;
        case SwipeDirection::left:
            return SwipeDirection::right;
        case SwipeDirection::right:
            break;
        }
        return SwipeDirection::left;
    }
    // One whole jump: waits for it, plays the script, waits for the verdict.
    void Jump(const std::string& script) {
        WaitForJump();
        run.Play(script);
        WaitForLanding();
    }
    void LandTricks(int count) {
        for (int i = 0; i < count && !HasFailure(); ++i) {
            WaitForJump();
            run.Play(SwipeScript(ShownTrick()));
            WaitForLanding();
        }
    }
    void MissTrick() {
        WaitForJump();
        run.Play(SwipeScript(ShownTrick(0)));
        WaitForLanding();
    }

    SkateparkRun run;
};

} // namespace Skatepark::Testing

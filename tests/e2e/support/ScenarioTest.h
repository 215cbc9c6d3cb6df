#pragma once
// End-to-end scenarios: the shipped game in the headless host, played by input scripts
// (docs/script-format.md) the way a player plays it: at every jump the arrows of the trick on show
// are swiped, or a wrong one on purpose; buttons are tapped where they are on screen.

#include "../../skatepark/support/SkateparkRun.h"

#include "platform/input/InputScriptPlayer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui/gameover/UIModalGameOverModalWidget.h"
#include "ui/gameover/UIModalGameOverWidgetContent.h"
#include "ui/gameover/UIModalGameOverWidgetExtensions.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalContent.h"

#include <gtest/gtest.h>

#include <cmath>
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
        wrong = OppositeOf(wrong);
        return swipes;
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

    // The script line that taps the middle of a rectangle on screen, in whole pixels.
    static std::string TapLine(const Fernix::Platform::RectTransform& rect) {
        const Fernix::Platform::Vector2 centre =
            Fernix::Platform::RectTransformUtility::ScreenRect(rect).Center();
        return "tap " + std::to_string(std::lround(centre.x)) + " " + std::to_string(std::lround(centre.y)) +
               "\n";
    }
    // Taps the rectangle and runs the two frames of the touch.
    void Tap(const Fernix::Platform::RectTransform& rect) {
        run.Play(TapLine(rect));
        run.Frames(2);
    }

    // The open game-over dialog, or none.
    static UIModalGameOverModalWidget* GameOverDialog() {
        for (const auto& dialog : Fernix::UI::UIModalWidget::GetActiveModals())
            if (auto* gameOver = dynamic_cast<UIModalGameOverModalWidget*>(dialog.Get())) return gameOver;
        return nullptr;
    }
    // Until the game-over dialog has opened and faded in, as a player waits before reading it.
    void WaitForGameOverDialog() {
        ASSERT_TRUE(run.RunUntil([] { return GameOverDialog() != nullptr; }, 5.0)) << "no game-over dialog";
        run.Seconds(kDialogSettleSeconds);
    }
    // Misses the next trick and waits for the game-over dialog.
    void FailToGameOver() {
        MissTrick();
        WaitForGameOverDialog();
    }
    // Taps the no-thanks button, then runs until the next element is in place or the dialog has gone.
    void TapNoThanks() {
        UIModalGameOverModalWidget* dialog = GameOverDialog();
        ASSERT_NE(dialog, nullptr) << "no game-over dialog to say no thanks to";
        ASSERT_TRUE(dialog->noThanksButton && dialog->noThanksButton->GetGameObject()->ActiveInHierarchy())
            << "the no-thanks button is not shown";
        const int element = dialog->sequenceIndex;
        Tap(*dialog->noThanksButton);
        WaitForElementAfter(element);
    }
    // Until the dialog shows the contents of an element after `element`, or has gone; then until it
    // has settled.
    void WaitForElementAfter(int element, double maxSeconds = 12.0) {
        const Fernix::Platform::Ref<UIModalGameOverModalWidget> dialog(GameOverDialog());
        run.RunUntil([&] { return !dialog || (dialog->sequenceIndex > element && AtRest(*dialog)); },
                     maxSeconds);
        run.Seconds(kDialogSettleSeconds);
    }
    // Whether the dialog's content is that of the element it is on, and not still being replaced.
    static bool AtRest(const UIModalGameOverModalWidget& dialog) {
        const auto* shown = dynamic_cast<const UIModalGameOverWidgetContent*>(dialog.modalContent.Get());
        const std::vector<GameoverSequenceElement> elements =
            UIModalGameOverWidgetExtensions::ApplicableElements();
        const auto index = static_cast<std::size_t>(dialog.sequenceIndex);
        return shown && shown->instance && index < elements.size() &&
               shown->widgetsToWrap == elements[index].widgetsToDisplay;
    }
    void TapOption(const ModalOption& option) {
        ASSERT_TRUE(option.instance && option.instance->ActiveInHierarchy())
            << "the option " << option.description << " is not on screen";
        Tap(*option.GetRectTransform());
    }
    // The dialog's fade, or a content's fade-in, and a moment to read it.
    static constexpr double kDialogSettleSeconds = 0.8;

    // The run's data folder, which a restart over it finds as the run left it.
    Fernix::Platform::Testing::TempFolder data;
    SkateparkRun run{data.Path()};
};

} // namespace Skatepark::Testing

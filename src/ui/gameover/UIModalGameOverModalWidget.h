#pragma once
// The game-over dialog. It shows no fixed screen: it steps through the game-over sequence of the UI
// settings, showing the contents of each element that applies to the game's outcome and rebuilding
// the no-thanks button from the element's flags. AdvanceSequence() moves on; after the last element
// it stops the game and closes the dialog. Close(), as on every dialog, ends it at once without
// stopping the game (closing every dialog, the coin bonus and the revive use it). Each game over has
// a dialog of its own: destroying it destroys the dialog, the wrappers it made and the options its
// contents made for it.

#include "ui/modal/GameoverSequenceElement.h"
#include "ui/modal/UIModalWidget.h"

#include <cstdint>
#include <vector>

class UIModalGameOverWidgetContent;

class UIModalGameOverModalWidget : public Fernix::UI::UIModalWidget {
    FERNIX_REFLECTED(UIModalGameOverModalWidget)
public:
    using DisplaySequenceElementCondition = ::DisplaySequenceElementCondition;
    using GameoverSequenceElement = ::GameoverSequenceElement;

    // The no-thanks advertisement plays when a draw from 0 to 99 exceeds it (Ads allowed).
    std::int32_t adProbability = 0;
    // Index of the element shown among those that apply now.
    std::int32_t sequenceIndex = -1;

    // The game-over dialog holding content; std::logic_error when its parent is none or another dialog.
    static UIModalGameOverModalWidget& DialogOf(const Fernix::UI::UIModalContent& content);
    // Whether the no-thanks button plays an advertisement for a draw from 0 to 99.
    static bool NoThanksAdPlays(std::int32_t adProbability, int draw);

    using UIModalWidget::Activate;
    // An empty sequence ends during activation: the game is stopped and the dialog gone on return.
    UIWidget& Activate() override;
    // Clones the dialog without a title and shows the first element.
    UIWidget& InstantiateWidget(Fernix::Platform::Transform* parent) override;
    // Shows the next element that applies; after the last one stops the game and closes the dialog.
    // While the next element comes in, the advance waits for it.
    void AdvanceSequence();
    // Back steps on as the no-thanks button does.
    void Back() override { AdvanceSequence(); }
    // Replaces the content with the given contents stacked, outside the sequence.
    void ActivateNewWidgets(const std::vector<Fernix::Platform::Ref<Fernix::UI::UIModalContent>>& uIWidgets);
    // Advances now, or after a rewarded advertisement as adProbability and the game allow; a press
    // while that advertisement plays does nothing.
    void DisplayAdOnNoThanks();
    void Destroy() override;

    static void Describe(Fernix::Platform::TypeBuilder<UIModalGameOverModalWidget>& t);

private:
    void ShowElement(const GameoverSequenceElement& element);
    void PlaceContent(const std::vector<Fernix::Platform::Ref<Fernix::UI::UIModalContent>>& contents);
    void OnContentInPlace();
    void AdvanceAfterAd();
    void FitContentArea();
    void SetNoThanksButton(const GameoverSequenceElement& element);
    void HideOptions();
    void EndSequence();
    void CloseWithoutShowing();

    bool m_activating = false;
    bool m_endedWhileActivating = false;
    bool m_replacing = false;
    bool m_advanceWhenInPlace = false;
    bool m_waitingForAd = false;
    std::vector<Fernix::Platform::Ref<UIModalGameOverWidgetContent>> m_wrappers;
};

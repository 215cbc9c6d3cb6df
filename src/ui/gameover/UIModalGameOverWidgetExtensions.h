#pragma once
// Which game-over sequence elements apply to the game's outcome.

#include "ui/modal/GameoverSequenceElement.h"

#include <vector>

class UIModalGameOverWidgetExtensions {
public:
    UIModalGameOverWidgetExtensions() = delete;

    // Any: always; Failed: the running game's state is GameOver; Succeeded: it is Succeeded.
    static bool ShouldDisplaySequence(const GameoverSequenceElement& gameoverSequenceElement);
    // The elements of the UI settings' sequence that apply now, in order.
    static std::vector<GameoverSequenceElement> ApplicableElements();
};

#pragma once
// One step of the game-over sequence authored in the UI settings: the contents shown together, the
// game outcome it applies to, an option, and what the no-thanks button does during it. The game-over
// dialog steps through them.

#include "platform/objects/Ref.h"
#include "platform/reflection/TypeOf.h"

#include <vector>

namespace Fernix::UI {
class UIModalContent;
}
class ModalOption;

enum class DisplaySequenceElementCondition { Any = 0, Failed = 1, Succeeded = 2 };
void Describe(Fernix::Platform::TypeBuilder<DisplaySequenceElementCondition>& t);

struct GameoverSequenceElement {
    std::vector<Fernix::Platform::Ref<Fernix::UI::UIModalContent>> widgetsToDisplay;
    DisplaySequenceElementCondition requiredGameState = DisplaySequenceElementCondition::Any;
    Fernix::Platform::Ref<ModalOption> modalOption;
    bool shouldEnableNoThanksButton = false;
    bool displayAdOnNoThanksButton = false;
    bool endOnNoThanksButton = false;

    static void Describe(Fernix::Platform::TypeBuilder<GameoverSequenceElement>& t);
};

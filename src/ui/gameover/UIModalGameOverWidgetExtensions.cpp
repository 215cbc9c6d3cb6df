/*
 * Filters the UI settings' game-over sequence by the state of the current game. ApplicableElements
 * asks ShouldDisplaySequence about each element and copies those accepted. The list is worked out
 * anew on each call, so an index into it keeps its meaning only while the game's state and the
 * settings stay the same.
 */
#include "ui/gameover/UIModalGameOverWidgetExtensions.h"

#include "core/application/GameManager.h"
#include "core/gameplay/GameplayObject.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"

using Fernix::Core::GameplayObject;

namespace {

// With no gameplay object this is false for either outcome, which leaves just the Any elements.
bool StateIs(GameplayObject::GameState state) {
    const GameplayObject* gameplay = Fernix::Core::GameManager::GetGameplayObject();
    return gameplay && gameplay->GetGameState() == state;
}

} // namespace

bool UIModalGameOverWidgetExtensions::ShouldDisplaySequence(
    const GameoverSequenceElement& gameoverSequenceElement) {
    switch (gameoverSequenceElement.requiredGameState) {
    case DisplaySequenceElementCondition::Failed:
        return StateIs(GameplayObject::GameState::GameOver);
    case DisplaySequenceElementCondition::Succeeded:
        return StateIs(GameplayObject::GameState::Succeeded);
    case DisplaySequenceElementCondition::Any:
        break;
    }
    return true;
}

std::vector<GameoverSequenceElement> UIModalGameOverWidgetExtensions::ApplicableElements() {
    std::vector<GameoverSequenceElement> applicable;
    const Fernix::UI::ApplicationUIData* defaults = Fernix::UI::UIManager::Defaults();
    // Missing settings give an empty list, the same result as when no element applies.
    if (!defaults) return applicable;
    for (const GameoverSequenceElement& element : defaults->gameoverSequenceElements)
        if (ShouldDisplaySequence(element)) applicable.push_back(element);
    return applicable;
}

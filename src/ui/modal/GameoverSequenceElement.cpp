/*
 * Registers the game-over step and its outcome condition with the reflection system. The enum
 * cannot carry a static member, so its Describe is a free function, while the struct has its own.
 */
#include "ui/modal/GameoverSequenceElement.h"

#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalContent.h"

void Describe(Fernix::Platform::TypeBuilder<DisplaySequenceElementCondition>& t) {
    using Condition = DisplaySequenceElementCondition;
    // The registered name has the form of a nested type, although the enum stands at global scope
    // in C++.
    t.Name("UIModalGameOverModalWidget+DisplaySequenceElementCondition");
    t.Value("Any", Condition::Any)
        .Value("Failed", Condition::Failed)
        .Value("Succeeded", Condition::Succeeded);
}

void GameoverSequenceElement::Describe(Fernix::Platform::TypeBuilder<GameoverSequenceElement>& t) {
    using E = GameoverSequenceElement;
    t.Name("UIModalGameOverModalWidget+GameoverSequenceElement");
    // The strings are independent of the member names: renaming a member leaves the registered
    // field name as it was.
    t.Field("widgetsToDisplay", &E::widgetsToDisplay).Field("requiredGameState", &E::requiredGameState);
    t.Field("modalOption", &E::modalOption)
        .Field("shouldEnableNoThanksButton", &E::shouldEnableNoThanksButton);
    t.Field("displayAdOnNoThanksButton", &E::displayAdOnNoThanksButton);
    t.Field("endOnNoThanksButton", &E::endOnNoThanksButton);
}

/*
 * Registers the types progression relies on and then its own, so a single call from the
 * application covers the UI framework, the unlockables, the stage counter and progressive
 * unlocking.
 */
#include "progression/ProgressionSetup.h"

#include "progression/stage/ApplicationStageProgressionData.h"
#include "progression/stage/StageProgressionComponent.h"
#include "progression/stage/StageProgression_UIWidget.h"
#include "progression/unlocking/ApplicationProgressiveUnlockingData.h"
#include "progression/unlocking/ProgressiveUnlockingComponent.h"
#include "progression/unlocking/UIProgressiveUnlockDisplayGameoverModalContent.h"
#include "ui/UiFrameworkSetup.h"
#include "unlockables/UnlockablesSetup.h"

namespace Fernix::Progression {

void RegisterProgressionTypes() {
    using Platform::TypeOf;
    UI::RegisterUiFrameworkTypes();
    Unlockables::RegisterUnlockablesTypes();
    TypeOf<StageProgressionComponent::LevelEntry>();
    TypeOf<StageProgressionComponent::WorldEntry>();
    TypeOf<StageProgressionComponent::ApplicationStageProgressionData>();
    TypeOf<StageProgressionComponent::StageProgressionComponentData>();
    // The first name is the namespace and the second the class inside it, which share a spelling.
    TypeOf<StageProgressionComponent::StageProgressionComponent>();
    // This UI is the namespace nested in StageProgressionComponent, a different one from the UI
    // that holds RegisterUiFrameworkTypes.
    TypeOf<StageProgressionComponent::UI::StageProgression_UIWidget>();
    TypeOf<ProgressiveUnlocking::ApplicationProgressiveUnlockingData>();
    TypeOf<ProgressiveUnlocking::ProgressiveUnlockingData>();
    TypeOf<ProgressiveUnlocking::ProgressiveUnlockingComponent>();
    TypeOf<ProgressiveUnlocking::UIProgressiveUnlockDisplayGameoverModalContent>();
}

} // namespace Fernix::Progression

#include "progression/ProgressionSetup.h"

#include "progression/stage/ApplicationStageProgressionData.h"
#include "progression/stage/StageProgressionComponent.h"
#include "progression/stage/StageProgression_UIWidget.h"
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
    TypeOf<StageProgressionComponent::StageProgressionComponent>();
    TypeOf<StageProgressionComponent::UI::StageProgression_UIWidget>();
}

} // namespace Fernix::Progression

/*
 * Ties the stage settings to the names that content uses for them. Describe gives the type its
 * full dotted name and its base, then pairs each setting with a string key.
 */
#include "progression/stage/ApplicationStageProgressionData.h"

#include "progression/stage/StageProgression_UIWidget.h"

namespace Fernix::StageProgressionComponent {

void ApplicationStageProgressionData::Describe(Platform::TypeBuilder<ApplicationStageProgressionData>& t) {
    // The strings here and below are the stored format: a C++ member can be renamed freely, but
    // changing a string cuts off data already written under it.
    t.Name("Fernix.StageProgressionComponent.ApplicationStageProgressionData")
        .Base<GameSettings::ApplicationDataHolder<ApplicationStageProgressionData>>();
    t.Field("automaticallyIncrementLevels", &ApplicationStageProgressionData::automaticallyIncrementLevels);
    t.Field("displayStageProgressionWidget", &ApplicationStageProgressionData::displayStageProgressionWidget);
    // Content and saves keep the field names as first authored, misspellings included.
    t.Field("progression_UIWIdget", &ApplicationStageProgressionData::progression_UIWidget);
    // Still described although nothing reads it, so the key stays a known field.
    t.Field("repeatLevels", &ApplicationStageProgressionData::repeatLevels);
    t.Field("continueCountAfterGoingOverLimit",
            &ApplicationStageProgressionData::continueCountAfterGoingOverLimit);
    t.Field("multipleLevelsPerWorld", &ApplicationStageProgressionData::multipleLevelsPerWorld);
    t.Field("levelRepeat", &ApplicationStageProgressionData::levelRepeat);
    t.Field("regularLevelEntries", &ApplicationStageProgressionData::regularLevelEntries);
    t.Field("levelsPerWorld", &ApplicationStageProgressionData::levelsPerWorld);
    t.Field("worldEntries", &ApplicationStageProgressionData::worldEntries);
}

} // namespace Fernix::StageProgressionComponent

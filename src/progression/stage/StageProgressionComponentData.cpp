/*
 * Registers the stage counter's save record with reflection: its type name, its library and its
 * one field, whose string must stay stable for existing saves.
 */
#include "progression/stage/StageProgressionComponentData.h"

namespace Fernix::StageProgressionComponent {

void StageProgressionComponentData::Describe(Platform::TypeBuilder<StageProgressionComponentData>& t) {
    t.Name("Fernix.StageProgressionComponent.StageProgressionComponentData")
        .Library("Fernix.StageProgression.Player")
        .Base<IDataStruct>();
    t.Field("currentStage", &StageProgressionComponentData::currentStage);
}

} // namespace Fernix::StageProgressionComponent

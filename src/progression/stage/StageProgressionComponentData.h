/*
 * Holds one zero-based number, which StageProgressionComponent reads for its lookups and raises in
 * Advance; a new record starts at stage 0.
 */
#pragma once
// The stage counter's save record.

#include "core/serialization/IDataStruct.h"

#include <cstdint>

namespace Fernix::StageProgressionComponent {

class StageProgressionComponentData : public IDataStruct {
    FERNIX_REFLECTED(StageProgressionComponentData)
public:
    std::int32_t currentStage = 0;

    static void Describe(Platform::TypeBuilder<StageProgressionComponentData>& t);
};

} // namespace Fernix::StageProgressionComponent

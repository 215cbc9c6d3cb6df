#pragma once
// The progress bar's save record: the item worked towards and the filled fraction of the bar.

#include "core/serialization/IDataStruct.h"

#include <string>

namespace Fernix::ProgressiveUnlocking {

class ProgressiveUnlockingData : public IDataStruct {
    FERNIX_REFLECTED(ProgressiveUnlockingData)
public:
    // The GUID of the item worked towards; empty while none is chosen.
    std::string unlockableGUID;
    // The filled fraction, 0 to 1.
    float progressPercentage = 0.0f;

    static void Describe(Platform::TypeBuilder<ProgressiveUnlockingData>& t);
};

} // namespace Fernix::ProgressiveUnlocking

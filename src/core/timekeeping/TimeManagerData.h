#pragma once
// The time manager's save record: every network date received, one per start.

#include "core/serialization/IDataStruct.h"
#include "platform/datetime/DateTime.h"

#include <vector>

namespace Fernix::Timekeeping {

class TimeManagerData : public IDataStruct {
    FERNIX_REFLECTED(TimeManagerData)
public:
    std::vector<Platform::DateTime> appStartups;
    static void Describe(Platform::TypeBuilder<TimeManagerData>& t);
};

} // namespace Fernix::Timekeeping

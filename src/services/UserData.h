#pragma once
// The services manager's save record: the player's id for the web service.

#include "core/serialization/IDataStruct.h"

#include <string>

namespace Fernix::Services {

class UserData : public IDataStruct {
    FERNIX_REFLECTED(UserData)
public:
    std::string userId;
    // Carried in the record; nothing reads or writes it.
    std::string uniqueID;

    static void Describe(Platform::TypeBuilder<UserData>& t);
};

} // namespace Fernix::Services

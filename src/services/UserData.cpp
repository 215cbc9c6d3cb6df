#include "services/UserData.h"

namespace Fernix::Services {

void UserData::Describe(Platform::TypeBuilder<UserData>& t) {
    t.Name("Fernix.Services.UserData").Library("Fernix.Player.Services").Base<IDataStruct>();
    t.Field("userId", &UserData::userId);
    t.Field("uniqueID", &UserData::uniqueID);
}

} // namespace Fernix::Services

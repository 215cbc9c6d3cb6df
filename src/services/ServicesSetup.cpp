#include "services/ServicesSetup.h"

#include "ads/AdsSetup.h"
#include "services/EventEnabler.h"
#include "services/EventMaterialChanger.h"
#include "services/ServicesManager.h"
#include "services/UserData.h"

namespace Fernix::Services {

void RegisterServicesTypes() {
    using Platform::TypeOf;
    Ads::RegisterAdsTypes();
    TypeOf<UserData>();
    TypeOf<ServicesManager>();
    TypeOf<EventEnabler>();
    TypeOf<EventMaterialCombination>();
    TypeOf<EventMaterialChanger>();
}

} // namespace Fernix::Services

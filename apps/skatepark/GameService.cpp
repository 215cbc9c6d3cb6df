#include "GameService.h"

#include "core/timekeeping/TimeManager.h"
#include "platform/log/Log.h"
#include "services/WebserviceClient.h"

namespace Skatepark {

void UseGameService(const std::optional<std::string>& serviceUrl) {
    if (!serviceUrl) return;
    // Every reply of the service carries a "date" header.
    Fernix::Timekeeping::TimeManager::SetDateSource(Fernix::WebserviceClient::API_URL());
}

} // namespace Skatepark

/*
 * Settles which web service this run talks to, and takes the network date from the same address.
 * With a given URL the client was already pointed at it during parsing, so only the date source
 * remains to be set. Otherwise an embedded service is started and the client is directed to it.
 */
#include "GameService.h"

#include "DataLayout.h"

#include "core/settings/ApplicationData.h"
#include "core/timekeeping/TimeManager.h"
#include "platform/content/Resources.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "services/WebserviceClient.h"
#include "webservice/EmbeddedService.h"

#include <stdexcept>

namespace Skatepark {

using namespace Fernix;

namespace {

std::unique_ptr<WebService::EmbeddedService> StartEmbedded(const std::filesystem::path& contentDir) {
    // The root comes first because the application settings, which supply the game id, are looked
    // up in the content.
    Platform::Resources::SetRoot(contentDir);
    const GameSettings::ApplicationData* application = GameSettings::ApplicationData::Data();
    if (!application) throw std::runtime_error("the content has no application settings");
    // Follows the device's persistent data path, so --data-dir moves the database too.
    const std::filesystem::path database =
        std::filesystem::path(Platform::Device::PersistentDataPath()) / "Fernix_Data" / "webservice.db";
    return WebService::EmbeddedService::Start({database, application->gameid, LocateData().web});
}

} // namespace

// A null result has two meanings: an outside service is in use, or the embedded one failed to
// start.
std::unique_ptr<WebService::EmbeddedService> UseGameService(const std::optional<std::string>& serviceUrl,
                                                            const std::filesystem::path& contentDir) {
    std::unique_ptr<WebService::EmbeddedService> embedded;
    if (!serviceUrl) {
        try {
            embedded = StartEmbedded(contentDir);
            WebserviceClient::UseService(embedded->BaseUrl());
        } catch (const std::exception& error) {
            Platform::Log::Error(std::string("The game's web service did not start: ") + error.what());
            // Leaves the date source untouched. If the service had started and a later step threw,
            // the local pointer destroys it here.
            return nullptr;
        }
    }
    // Every reply of the service carries a "date" header.
    Timekeeping::TimeManager::SetDateSource(WebserviceClient::API_URL());
    return embedded;
}

} // namespace Skatepark

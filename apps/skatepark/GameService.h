#pragma once
// The web service the game talks to in this run, and the network date taken from it: the one
// --service-url names, or by default one the game starts on this machine, its data in SQLite under
// the data folder, so a fresh machine plays online with no set-up.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Fernix::WebService {
class EmbeddedService;
}

namespace Skatepark {

// After the game's types are registered and before the host starts. Returns the embedded service,
// which must outlive the context's exchanges (hold it beyond the context). When it cannot start,
// says so in one error line and the game plays offline.
std::unique_ptr<Fernix::WebService::EmbeddedService>
UseGameService(const std::optional<std::string>& serviceUrl, const std::filesystem::path& contentDir);

} // namespace Skatepark

#pragma once
// The web service the game talks to in this run, and the network date taken from it.

#include <optional>
#include <string>

namespace Skatepark {

// With --service-url the client already points at that service; the clock's date comes from it.
void UseGameService(const std::optional<std::string>& serviceUrl);

} // namespace Skatepark

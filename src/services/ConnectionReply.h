#pragma once
// What the game takes from the service's answer to a new connection.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Fernix::Services {

struct ConnectionReply {
    std::string connectionId;
    nlohmann::json gameData;
    // The "EventIdentifier" of each "activeEvents" element, in order.
    std::vector<std::string> activeEvents;
};

// Nothing unless the reply has a string "connectionId" and an object "gameData".
std::optional<ConnectionReply> ReadConnectionReply(const nlohmann::json& reply);

} // namespace Fernix::Services

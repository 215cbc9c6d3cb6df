#include "services/ConnectionReply.h"

namespace Fernix::Services {

namespace {

std::vector<std::string> ReadActiveEvents(const nlohmann::json& gameData) {
    std::vector<std::string> identifiers;
    const auto events = gameData.find("activeEvents");
    if (events == gameData.end() || !events->is_array()) return identifiers;
    for (const nlohmann::json& event : *events) {
        if (!event.is_object()) continue;
        const auto identifier = event.find("EventIdentifier");
        if (identifier != event.end() && identifier->is_string())
            identifiers.push_back(identifier->get<std::string>());
    }
    return identifiers;
}

} // namespace

std::optional<ConnectionReply> ReadConnectionReply(const nlohmann::json& reply) {
    const auto id = reply.find("connectionId");
    const auto gameData = reply.find("gameData");
    if (id == reply.end() || !id->is_string() || gameData == reply.end() || !gameData->is_object())
        return std::nullopt;
    return ConnectionReply{id->get<std::string>(), *gameData, ReadActiveEvents(*gameData)};
}

} // namespace Fernix::Services

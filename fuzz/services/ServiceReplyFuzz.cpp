// The web service's reply to a new connection, from arbitrary bytes: the client reads the body as
// one JSON object (anything else as the empty object), and the reply it takes must hold exactly the
// connection id and game data the body gave, with one active event per identifier it named.

#include "services/ConnectionReply.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object()) reply = nlohmann::json::object();
    const auto read = Fernix::Services::ReadConnectionReply(reply);
    if (!read) return 0;
    if (read->connectionId != reply.at("connectionId").get<std::string>()) std::abort();
    if (read->gameData != reply.at("gameData") || !read->gameData.is_object()) std::abort();
    const auto events = read->gameData.find("activeEvents");
    const std::size_t named = events != read->gameData.end() && events->is_array() ? events->size() : 0;
    if (read->activeEvents.size() > named) std::abort();
    return 0;
}

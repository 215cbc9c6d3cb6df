#pragma once
// What the admin API accepts: ids, event identifiers, time windows and the remote ad settings the
// connection reply hands to the game. Only the handler sources include this (nlohmann/json).

#include "webservice/JsonBody.h"
#include "webservice/storage/Store.h"

#include <optional>
#include <string>
#include <string_view>

namespace Fernix::WebService {

// 1 to 128 of A-Z a-z 0-9 . _ - (they travel in paths).
bool IsName(std::string_view text);
inline constexpr const char* kNamePattern = "([A-Za-z0-9._-]+)";

// "2026-12-24T18:00:00Z" ⇄ Unix seconds.
std::optional<UnixSeconds> ParseUtcTime(const std::string& text);
std::string FormatUtcTime(UnixSeconds seconds);

// The event in the body, or the reason it is refused. `identifier` comes from the path when given.
struct EventOrError {
    std::optional<EventRecord> event;
    std::string error;
};
EventOrError ReadEvent(const Json& body, const std::optional<std::string>& identifier);
OrderedJson EventJson(const EventRecord& event);

// Empty when the settings are acceptable, else the reason.
std::string AdSettingsError(const Json& settings);

} // namespace Fernix::WebService

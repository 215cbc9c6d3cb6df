#pragma once
// Reading request bodies: only the handler sources include this (it brings nlohmann/json).

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>

namespace Fernix::WebService {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The body as a JSON object, or nothing when it is not one.
std::optional<Json> ParseObject(const std::string& body);
// The member as a non-empty string of at most maxLength bytes, or nothing.
std::optional<std::string> StringMember(const Json& object, const char* key, std::size_t maxLength);

} // namespace Fernix::WebService

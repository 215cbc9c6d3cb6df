/*
 * Reads JSON request bodies and their string members, reporting unusable input as an empty
 * optional.
 */
#include "webservice/JsonBody.h"

namespace Fernix::WebService {

std::optional<Json> ParseObject(const std::string& body) {
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // treats like valid JSON that is not an object.
    Json parsed = Json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

std::optional<std::string> StringMember(const Json& object, const char* key, std::size_t maxLength) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) return std::nullopt;
    const auto& text = member->get_ref<const std::string&>();
    if (text.empty() || text.size() > maxLength) return std::nullopt;
    return text;
}

} // namespace Fernix::WebService

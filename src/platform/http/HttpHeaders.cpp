/*
 * Keeps header fields as a flat list in insertion order and finds them by a linear scan that
 * ignores case. Replacing and removing use the same comparison as lookup, so they agree on what
 * counts as one name. A replaced field goes to the end of the list instead of keeping its old
 * place.
 */
#include "platform/http/HttpHeaders.h"

#include <algorithm>
#include <cctype>

namespace Fernix::Platform {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    // The parameters are unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

void HttpHeaders::Add(std::string name, std::string value) {
    m_fields.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Set(std::string name, std::string value) {
    // Must come first, since the next line moves the name away.
    Remove(name);
    Add(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(m_fields, [name](const Field& field) { return SameName(field.first, name); });
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    const auto found =
        std::ranges::find_if(m_fields, [name](const Field& field) { return SameName(field.first, name); });
    if (found == m_fields.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> HttpHeaders::GetAll(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [fieldName, value] : m_fields)
        if (SameName(fieldName, name)) values.push_back(value);
    return values;
}

} // namespace Fernix::Platform

/*
 * Turns lists of key and value pairs into compact XML and back, and converts single values to and
 * from their text. WriteXml in the header builds the pairs and passes them to WriteXmlItems.
 * ReadXml takes them from ReadXmlItems, checks each element name with ExpectElement, and only then
 * parses the text with XmlScalar. Bad input is reported as std::invalid_argument at each of these
 * steps.
 */
#include "core/utilities/SerializableDictionary.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace Fernix::Extra::Detail {

namespace {

template <class T> T ParseNumber(const std::string& text, const char* what) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, so the decimal separator is a point on every system.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: the error code catches empty, non-numeric and out-of-range text,
    // while the end check catches leftovers. "12a" parses as 12 but stops before the "a", so it is
    // refused.
    if (error != std::errc() || at != end) throw std::invalid_argument("\"" + text + "\" is not " + what);
    return value;
}

// The only child element of node, named name.
pugi::xml_node Child(const pugi::xml_node& node, const char* name) {
    const pugi::xml_node child = node.child(name);
    if (!child) throw std::invalid_argument(std::string("An item lacks its <") + name + "> element");
    return child;
}

XmlValue ReadValue(const pugi::xml_node& holder) {
    // An empty holder gives a null node here, whose type is not node_element, so it raises the
    // same error as bare text.
    const pugi::xml_node value = holder.first_child();
    if (value.type() != pugi::node_element)
        throw std::invalid_argument(std::string("<") + holder.name() + "> holds no value element");
    return {value.name(), value.text().get()};
}

void WriteValue(pugi::xml_node holder, const XmlValue& value) {
    holder.append_child(value.element.c_str()).text().set(value.text.c_str());
}

} // namespace

std::string XmlScalar<std::int32_t>::ToText(std::int32_t value) {
    return std::to_string(value);
}
std::int32_t XmlScalar<std::int32_t>::FromText(const std::string& text) {
    return ParseNumber<std::int32_t>(text, "an int");
}
std::string XmlScalar<std::int64_t>::ToText(std::int64_t value) {
    return std::to_string(value);
}
std::int64_t XmlScalar<std::int64_t>::FromText(const std::string& text) {
    return ParseNumber<std::int64_t>(text, "a long");
}
std::string XmlScalar<float>::ToText(float value) {
    // Without a precision, fmt writes the shortest text that reads back as the same float, so 0.1f
    // becomes "0.1" and survives the round trip.
    return fmt::format("{}", value);
}
float XmlScalar<float>::FromText(const std::string& text) {
    return ParseNumber<float>(text, "a float");
}
std::string XmlScalar<double>::ToText(double value) {
    return fmt::format("{}", value);
}
double XmlScalar<double>::FromText(const std::string& text) {
    return ParseNumber<double>(text, "a double");
}

bool XmlScalar<bool>::FromText(const std::string& text) {
    // XML Schema allows both spellings of a boolean; ToText writes just the words. The match is
    // exact, so "True" is refused.
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw std::invalid_argument("\"" + text + "\" is not a boolean");
}

std::string WriteXmlItems(const std::string& elementName,
                          const std::vector<std::pair<XmlValue, XmlValue>>& items) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(elementName.c_str());
    for (const auto& [key, value] : items) {
        pugi::xml_node item = root.append_child("item");
        WriteValue(item.append_child("key"), key);
        WriteValue(item.append_child("value"), value);
    }
    std::ostringstream text;
    // Raw format adds no line breaks or indentation, and the declaration is left out so that the
    // result is the bare element.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

// The whole text becomes pairs before ReadXml adds the first one, so malformed XML leaves the map
// as it was. The root element's name is not checked.
std::vector<std::pair<XmlValue, XmlValue>> ReadXmlItems(const std::string& xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(xml.c_str());
    if (!parsed) throw std::invalid_argument(std::string("Malformed XML: ") + parsed.description());
    const pugi::xml_node root = document.document_element();
    std::vector<std::pair<XmlValue, XmlValue>> items;
    for (const pugi::xml_node& node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        if (std::string(node.name()) != "item")
            throw std::invalid_argument(std::string("Expected <item>, found <") + node.name() + ">");
        items.emplace_back(ReadValue(Child(node, "key")), ReadValue(Child(node, "value")));
    }
    return items;
}

void ExpectElement(const XmlValue& value, const char* element) {
    if (value.element != element)
        throw std::invalid_argument("Expected <" + std::string(element) + ">, found <" + value.element + ">");
}

} // namespace Fernix::Extra::Detail

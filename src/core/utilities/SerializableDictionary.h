#pragma once
// A map that writes itself as XML, each pair as
//   <item><key><string>coins</string></key><value><int>5</int></value></item>
// inside one element; keys and values are written as XML serializers write plain values.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Fernix::Extra {

namespace Detail {

// One value as XML holds it: its element's name and its text.
struct XmlValue {
    std::string element;
    std::string text;
};

template <class T> struct XmlScalar;
template <> struct XmlScalar<std::string> {
    static constexpr const char* Element = "string";
    static std::string ToText(const std::string& value) { return value; }
    static std::string FromText(const std::string& text) { return text; }
};
template <> struct XmlScalar<std::int32_t> {
    static constexpr const char* Element = "int";
    static std::string ToText(std::int32_t value);
    static std::int32_t FromText(const std::string& text);
};
template <> struct XmlScalar<std::int64_t> {
    static constexpr const char* Element = "long";
    static std::string ToText(std::int64_t value);
    static std::int64_t FromText(const std::string& text);
};
template <> struct XmlScalar<float> {
    static constexpr const char* Element = "float";
    static std::string ToText(float value);
    static float FromText(const std::string& text);
};
template <> struct XmlScalar<double> {
    static constexpr const char* Element = "double";
    static std::string ToText(double value);
    static double FromText(const std::string& text);
};
template <> struct XmlScalar<bool> {
    static constexpr const char* Element = "boolean";
    static std::string ToText(bool value) { return value ? "true" : "false"; }
    static bool FromText(const std::string& text);
};

std::string WriteXmlItems(const std::string& elementName,
                          const std::vector<std::pair<XmlValue, XmlValue>>& items);
// Raises std::invalid_argument for text that is not such an element.
std::vector<std::pair<XmlValue, XmlValue>> ReadXmlItems(const std::string& xml);
// Raises std::invalid_argument unless value's element is the expected one.
void ExpectElement(const XmlValue& value, const char* element);

} // namespace Detail

template <class TKey, class TValue> class SerializableDictionary : public std::map<TKey, TValue> {
public:
    using std::map<TKey, TValue>::map;

    std::string WriteXml(const std::string& elementName) const {
        std::vector<std::pair<Detail::XmlValue, Detail::XmlValue>> items;
        for (const auto& [key, value] : *this)
            items.emplace_back(
                Detail::XmlValue{Detail::XmlScalar<TKey>::Element, Detail::XmlScalar<TKey>::ToText(key)},
                Detail::XmlValue{Detail::XmlScalar<TValue>::Element,
                                 Detail::XmlScalar<TValue>::ToText(value)});
        return Detail::WriteXmlItems(elementName, items);
    }

    // Adds the pairs of the element (an empty element adds none). Raises std::invalid_argument for
    // malformed XML, a value of another type, or a key that is there already.
    void ReadXml(const std::string& xml) {
        for (const auto& [key, value] : Detail::ReadXmlItems(xml)) {
            Detail::ExpectElement(key, Detail::XmlScalar<TKey>::Element);
            Detail::ExpectElement(value, Detail::XmlScalar<TValue>::Element);
            if (!this->emplace(Detail::XmlScalar<TKey>::FromText(key.text),
                               Detail::XmlScalar<TValue>::FromText(value.text))
                     .second)
                throw std::invalid_argument("The XML holds the key \"" + key.text + "\" twice");
        }
    }
};

} // namespace Fernix::Extra

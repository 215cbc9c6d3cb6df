#pragma once
// HTTP header fields in the order they were sent or received. Names compare without regard to
// case; a name may occur more than once (Set-Cookie does).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fernix::Platform {

class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    void Add(std::string name, std::string value);
    // Replaces every field of that name by one.
    void Set(std::string name, std::string value);
    void Remove(std::string_view name);
    void Clear() { m_fields.clear(); }

    // The first field of that name.
    std::optional<std::string> Get(std::string_view name) const;
    std::vector<std::string> GetAll(std::string_view name) const;
    bool Contains(std::string_view name) const { return Get(name).has_value(); }

    const std::vector<Field>& Fields() const { return m_fields; }
    std::size_t Size() const { return m_fields.size(); }
    bool Empty() const { return m_fields.empty(); }

private:
    std::vector<Field> m_fields;
};

} // namespace Fernix::Platform

#pragma once
// Little-endian encodings of [MS-NRBF]: integers, length-prefixed UTF-8 strings, primitives.

#include "platform/nrbf/NrbfTypes.h"
#include "platform/nrbf/WireFormat.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Fernix::Platform::Nrbf::Internal {

class ByteWriter {
public:
    void Reserve(std::size_t bytes) { m_bytes.reserve(bytes); }
    void Byte(std::uint8_t value) { m_bytes.push_back(value); }
    void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value) { Little(static_cast<std::uint32_t>(value)); }
    // 7-bit encoded byte length, then the bytes.
    void String(std::string_view text);
    // Throws Error for a value .NET could not have written (bad decimal text, lone surrogate).
    void Primitive(const PrimitiveValue& value);

    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    template <class Unsigned> void Little(Unsigned value) {
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Char(char16_t value);

    std::vector<std::uint8_t> m_bytes;
};

} // namespace Fernix::Platform::Nrbf::Internal

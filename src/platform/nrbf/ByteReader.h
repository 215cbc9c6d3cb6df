#pragma once
// Bounds-checked little-endian decoding; every shortfall or malformed value is a FormatError
// naming what was being read and where.

#include "platform/nrbf/NrbfTypes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Fernix::Platform::Nrbf::Internal {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::size_t Offset() const { return m_offset; }
    std::size_t Remaining() const { return m_bytes.size() - m_offset; }

    std::uint8_t Byte(const char* what);
    std::int32_t Int32(const char* what);
    // 7-bit encoded byte length, then UTF-8 bytes (kept as they are).
    std::string String(const char* what);
    PrimitiveValue Primitive(PrimitiveType type);

    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void FailAt(const std::string& what, std::size_t offset) const;

private:
    void Need(std::size_t count, const char* what);
    template <class Unsigned> Unsigned Little(const char* what) {
        Need(sizeof(Unsigned), what);
        Unsigned value = 0;
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
            value |= static_cast<Unsigned>(static_cast<Unsigned>(m_bytes[m_offset + i]) << (8 * i));
        m_offset += sizeof(Unsigned);
        return value;
    }
    std::int32_t LengthPrefix(const char* what);
    char16_t Char();
    Decimal DecimalValue();
    DateTime DateTimeValue();

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_offset = 0;
};

} // namespace Fernix::Platform::Nrbf::Internal

/*
 * Turns a byte span into integers, strings and typed primitive values, moving one offset forward
 * as it goes. Primitive picks the decoder for a type tag, and the decoders rest on Byte and
 * Little, which check the remaining length before they touch the data. Methods that validate a
 * value after reading it remember its start first, so the error points at the value and not past
 * it.
 */
#include "platform/nrbf/ByteReader.h"

#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/WireFormat.h"

#include <bit>

namespace Fernix::Platform::Nrbf::Internal {

void ByteReader::Fail(const std::string& what) const {
    throw FormatError(what, m_offset);
}

void ByteReader::FailAt(const std::string& what, std::size_t offset) const {
    throw FormatError(what, offset);
}

void ByteReader::Need(std::size_t count, const char* what) {
    // Comparing with what is left, and not adding count to the offset, means a huge count cannot
    // overflow the test.
    if (count > Remaining())
        Fail(std::string("stream ends inside ") + what + " (" + std::to_string(count) + " bytes needed, " +
             std::to_string(Remaining()) + " left)");
}

std::uint8_t ByteReader::Byte(const char* what) {
    Need(1, what);
    return m_bytes[m_offset++];
}

std::int32_t ByteReader::Int32(const char* what) {
    return static_cast<std::int32_t>(Little<std::uint32_t>(what));
}

std::int32_t ByteReader::LengthPrefix(const char* what) {
    const std::size_t start = m_offset;
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        // A fifth byte is read at shift 28, so this stops a sixth before it is consumed. Five
        // bytes can still carry 35 bits, hence the 64-bit sum and the range check after the loop.
        if (shift > 28) FailAt(std::string("length of ") + what + " takes more than 5 bytes", start);
        const std::uint8_t part = Byte(what);
        // The lowest seven bits come first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        length |= static_cast<std::uint64_t>(part & 0x7F) << shift;
        if ((part & 0x80) == 0) break;
    }
    if (length > static_cast<std::uint64_t>(INT32_MAX))
        FailAt(std::string("length of ") + what + " exceeds 2^31 - 1", start);
    return static_cast<std::int32_t>(length);
}

std::string ByteReader::String(const char* what) {
    const auto length = static_cast<std::size_t>(LengthPrefix(what));
    // Checked before the string is built, so a false length fails without allocating that much
    // memory.
    Need(length, what);
    std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_offset), length);
    m_offset += length;
    return text;
}

// One UTF-8 sequence of at most three bytes: .NET writes a char as its UTF-8 form.
char16_t ByteReader::Char() {
    const std::size_t start = m_offset;
    const std::uint8_t lead = Byte("Char");
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only begin overlong forms, and from
    // 0xF0 on a sequence would not fit one char16_t.
    const int trailing = lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (trailing < 0) FailAt("Char is not a UTF-8 sequence of up to three bytes", start);
    unsigned code = lead & (trailing == 1 ? 0x1F : 0x0F);
    for (int i = 0; i < trailing; ++i) {
        const std::uint8_t next = Byte("Char");
        if ((next & 0xC0) != 0x80) FailAt("Char is not valid UTF-8", start);
        // Each trailing byte adds six bits: 0xE2 0x82 0xAC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    // Rejects overlong three-byte forms and surrogates. Two-byte forms need no such test because
    // their lead starts at 0xC2.
    if ((trailing == 2 && code < 0x800) || (code >= 0xD800 && code <= 0xDFFF))
        FailAt("Char is not valid UTF-8", start);
    return static_cast<char16_t>(code);
}

Decimal ByteReader::DecimalValue() {
    const std::size_t start = m_offset;
    Decimal value{String("Decimal")};
    if (!IsDecimalText(value.text)) FailAt("Decimal '" + value.text + "' is not a decimal number", start);
    return value;
}

DateTime ByteReader::DateTimeValue() {
    const std::size_t start = m_offset;
    const DateTime value{Little<std::uint64_t>("DateTime")};
    if (!value.HasValidTicks())
        FailAt("DateTime ticks " + std::to_string(value.Ticks()) + " are out of range", start);
    return value;
}

PrimitiveValue ByteReader::Primitive(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        // Any nonzero byte reads as true, so a stored 2 is written back by ByteWriter as 1.
        return Byte("Boolean") != 0;
    case PrimitiveType::Byte:
        return Byte("Byte");
    case PrimitiveType::Char:
        return Char();
    case PrimitiveType::Decimal:
        return DecimalValue();
    case PrimitiveType::Double:
        return std::bit_cast<double>(Little<std::uint64_t>("Double"));
    case PrimitiveType::Int16:
        return static_cast<std::int16_t>(Little<std::uint16_t>("Int16"));
    case PrimitiveType::Int32:
        return static_cast<std::int32_t>(Little<std::uint32_t>("Int32"));
    case PrimitiveType::Int64:
        return static_cast<std::int64_t>(Little<std::uint64_t>("Int64"));
    case PrimitiveType::SByte:
        return static_cast<std::int8_t>(Byte("SByte"));
    case PrimitiveType::Single:
        return std::bit_cast<float>(Little<std::uint32_t>("Single"));
    case PrimitiveType::TimeSpan:
        return TimeSpan{static_cast<std::int64_t>(Little<std::uint64_t>("TimeSpan"))};
    case PrimitiveType::DateTime:
        return DateTimeValue();
    case PrimitiveType::UInt16:
        return Little<std::uint16_t>("UInt16");
    case PrimitiveType::UInt32:
        return Little<std::uint32_t>("UInt32");
    case PrimitiveType::UInt64:
        return Little<std::uint64_t>("UInt64");
    }
    // Reached when the tag matches none of the cases; nothing has been consumed by then.
    Fail("unknown primitive type " + std::to_string(static_cast<int>(type)));
}

} // namespace Fernix::Platform::Nrbf::Internal

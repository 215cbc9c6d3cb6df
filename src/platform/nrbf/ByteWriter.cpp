/*
 * Appends encoded values to a growing byte vector, in the forms ByteReader decodes. Primitive
 * dispatches on the type held in the variant and hands the value to Byte, Little, Char or String.
 * A value that fails validation throws before any of its own bytes are added, but bytes from
 * earlier calls stay in the buffer.
 */
#include "platform/nrbf/ByteWriter.h"

#include "platform/nrbf/NrbfError.h"

#include <bit>
#include <cstdio>

namespace Fernix::Platform::Nrbf::Internal {

void ByteWriter::String(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) throw Error("string longer than 2^31 - 1 bytes");
    auto length = static_cast<std::uint32_t>(text.size());
    // Sends seven bits at a time, lowest first, with the top bit meaning more follow. 300 becomes
    // 0xAC, then 0x02; the cast drops the higher bits, which the shift brings down for the next
    // round.
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

// .NET writes a char as its UTF-8 form.
void ByteWriter::Char(char16_t value) {
    // A surrogate is half of a pair and has no UTF-8 form of its own; ByteReader refuses one too.
    if (value >= 0xD800 && value <= 0xDFFF) {
        char code[8];
        std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(value));
        throw Error(std::string("Char U+") + code + " is a lone surrogate");
    }
    if (value < 0x80) {
        Byte(static_cast<std::uint8_t>(value));
    } else if (value < 0x800) {
        Byte(static_cast<std::uint8_t>(0xC0 | (value >> 6)));
        Byte(static_cast<std::uint8_t>(0x80 | (value & 0x3F)));
    } else {
        // Splits 16 bits as 4 + 6 + 6: 0x20AC becomes 0xE2 0x82 0xAC.
        Byte(static_cast<std::uint8_t>(0xE0 | (value >> 12)));
        Byte(static_cast<std::uint8_t>(0x80 | ((value >> 6) & 0x3F)));
        Byte(static_cast<std::uint8_t>(0x80 | (value & 0x3F)));
    }
}

void ByteWriter::Primitive(const PrimitiveValue& value) {
    // The argument type alone decides the width written, so a new alternative in PrimitiveValue
    // needs its own overload; an implicit conversion could otherwise pick a wrong one.
    struct Encoder {
        ByteWriter& out;
        void operator()(bool v) { out.Byte(v ? 1 : 0); }
        void operator()(std::uint8_t v) { out.Byte(v); }
        void operator()(char16_t v) { out.Char(v); }
        void operator()(const Decimal& v) {
            if (!IsDecimalText(v.text)) throw Error("'" + v.text + "' is not a decimal number");
            out.String(v.text);
        }
        void operator()(double v) { out.Little(std::bit_cast<std::uint64_t>(v)); }
        void operator()(std::int16_t v) { out.Little(static_cast<std::uint16_t>(v)); }
        void operator()(std::int32_t v) { out.Little(static_cast<std::uint32_t>(v)); }
        void operator()(std::int64_t v) { out.Little(static_cast<std::uint64_t>(v)); }
        void operator()(std::int8_t v) { out.Byte(static_cast<std::uint8_t>(v)); }
        void operator()(float v) { out.Little(std::bit_cast<std::uint32_t>(v)); }
        void operator()(TimeSpan v) { out.Little(static_cast<std::uint64_t>(v.ticks)); }
        void operator()(DateTime v) {
            if (!v.HasValidTicks())
                throw Error("DateTime ticks " + std::to_string(v.Ticks()) + " are out of range");
            out.Little(v.raw);
        }
        void operator()(std::uint16_t v) { out.Little(v); }
        void operator()(std::uint32_t v) { out.Little(v); }
        void operator()(std::uint64_t v) { out.Little(v); }
    };
    std::visit(Encoder{*this}, value);
}

} // namespace Fernix::Platform::Nrbf::Internal

/*
 * Checks and names the raw codes of the wire format, and gives the size and text rules for
 * primitive values. The code checks take plain bytes, so a byte can be tested before it is cast to
 * its enumeration and switched on. The functions keep no state and report bad input through their
 * result instead of throwing.
 */
#include "platform/nrbf/WireFormat.h"

namespace Fernix::Platform::Nrbf::Internal {

// Takes the raw byte, not a RecordType, so that a code outside the enumeration can be named in a
// message as well.
std::string RecordTypeName(std::uint8_t code) {
    switch (static_cast<RecordType>(code)) {
    case RecordType::SerializedStreamHeader:
        return "SerializedStreamHeader";
    case RecordType::ClassWithId:
        return "ClassWithId";
    case RecordType::SystemClassWithMembers:
        return "SystemClassWithMembers";
    case RecordType::ClassWithMembers:
        return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes:
        return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes:
        return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString:
        return "BinaryObjectString";
    case RecordType::BinaryArray:
        return "BinaryArray";
    case RecordType::MemberPrimitiveTyped:
        return "MemberPrimitiveTyped";
    case RecordType::MemberReference:
        return "MemberReference";
    case RecordType::ObjectNull:
        return "ObjectNull";
    case RecordType::MessageEnd:
        return "MessageEnd";
    case RecordType::BinaryLibrary:
        return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256:
        return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple:
        return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive:
        return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject:
        return "ArraySingleObject";
    case RecordType::ArraySingleString:
        return "ArraySingleString";
    case RecordType::MethodCall:
        return "MethodCall";
    case RecordType::MethodReturn:
        return "MethodReturn";
    }
    // to_string prints the byte as a number: code 200 gives "unknown record type 200".
    return "unknown record type " + std::to_string(code);
}

// The codes run without a gap up to ArraySingleString; the two method records lie apart and are
// tested singly.
bool IsRecordTypeCode(std::uint8_t code) {
    return code <= static_cast<std::uint8_t>(RecordType::ArraySingleString) ||
           code == static_cast<std::uint8_t>(RecordType::MethodCall) ||
           code == static_cast<std::uint8_t>(RecordType::MethodReturn);
}

// Code 4 is a hole in the range, so a plain range check would let it through.
bool IsPrimitiveCode(std::uint8_t code) {
    return code >= 1 && code <= 16 && code != 4;
}

bool IsBinaryTypeCode(std::uint8_t code) {
    return code <= static_cast<std::uint8_t>(BinaryType::PrimitiveArray);
}

// A lower bound, not the exact size: 1000 Int32 items need at least 4000 bytes. A figure set too
// high would make valid data look too short.
std::size_t MinimumEncodedSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    // Char is written as UTF-8, so its length varies and one byte is the least.
    case PrimitiveType::Char:
    case PrimitiveType::SByte:
        return 1;
    case PrimitiveType::Decimal: // length and one digit
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    }
    // Even an unknown kind counts as one byte, so the result is never 0.
    return 1;
}

// Accepts an optional minus, digits, and optionally a point with more digits. "-12.50" passes; "",
// "+1", ".5", "12." and "1e5" do not.
bool IsDecimalText(const std::string& text) {
    // 29 significant digits, a sign, a point and leading zeros of a small scale fit well within.
    constexpr std::size_t kMaxLength = 64;
    std::size_t i = text.starts_with('-') ? 1 : 0;
    // Moves i past a run of digits and tells whether there was at least one.
    auto digits = [&] {
        std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i > start;
    };
    if (text.size() > kMaxLength || !digits()) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    // Anything left over fails the text: "1.2.3" stops at index 3 of 5.
    return i == text.size();
}

} // namespace Fernix::Platform::Nrbf::Internal

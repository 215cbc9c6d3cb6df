#pragma once
// Wire codes and value forms shared by the stream reader and writer.

#include "platform/nrbf/NrbfTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Fernix::Platform::Nrbf::Internal {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// "ClassWithId", ... or "unknown record type 99".
std::string RecordTypeName(std::uint8_t code);

bool IsRecordTypeCode(std::uint8_t code);
bool IsPrimitiveCode(std::uint8_t code);
bool IsBinaryTypeCode(std::uint8_t code);

// The fewest bytes one value of the kind takes.
std::size_t MinimumEncodedSize(PrimitiveType type);

// The invariant-culture form .NET gives a decimal: an optional '-', digits, optionally '.' digits.
bool IsDecimalText(const std::string& text);

} // namespace Fernix::Platform::Nrbf::Internal

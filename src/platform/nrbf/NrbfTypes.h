#pragma once
// The value and type vocabulary of [MS-NRBF]: the primitive kinds with their C++ forms, and the
// type information a class record gives for each member (or an array for its elements).

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace Fernix::Platform::Nrbf {

// PrimitiveTypeEnumeration; the numbers are the wire codes (4 is unused by the format).
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// BinaryTypeEnumeration: how a member or an array element is declared.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// "Int32", "DateTime", ...: the .NET name without "System.".
const char* PrimitiveTypeName(PrimitiveType type);
const char* BinaryTypeName(BinaryType type);

// System.Decimal travels as its invariant-culture text: "-12.50".
struct Decimal {
    std::string text;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

struct TimeSpan {
    std::int64_t ticks = 0;
    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
};

// The two top bits of a DateTime's 64-bit form. LocalAmbiguousDst is .NET's internal flag for a
// local time inside the repeated hour of a daylight-saving change; .NET reports it as Local.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

// System.DateTime in its raw 64-bit form: 62 bits of 100 ns ticks since 0001-01-01, then the kind.
struct DateTime {
    static constexpr std::int64_t kMaxTicks = 3155378975999999999; // 9999-12-31 23:59:59.9999999

    std::uint64_t raw = 0;

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind);
    std::int64_t Ticks() const { return static_cast<std::int64_t>(raw & kTicksMask); }
    DateTimeKind Kind() const { return static_cast<DateTimeKind>(raw >> 62); }
    bool HasValidTicks() const { return Ticks() <= kMaxTicks; }
    friend bool operator==(const DateTime&, const DateTime&) = default;

private:
    static constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
};

// One primitive value; the alternatives are in PrimitiveType order (Boolean ... UInt64).
using PrimitiveValue =
    std::variant<bool, std::uint8_t, char16_t, Decimal, double, std::int16_t, std::int32_t, std::int64_t,
                 std::int8_t, float, TimeSpan, DateTime, std::uint16_t, std::uint32_t, std::uint64_t>;

template <class T, class Variant> struct AlternativeIndex;
template <class T, class... Ts> struct AlternativeIndex<T, std::variant<Ts...>> {
    static constexpr bool found = (std::is_same_v<T, Ts> || ...);
    static constexpr std::size_t value = [] {
        constexpr bool matches[] = {std::is_same_v<T, Ts>...};
        std::size_t index = 0;
        while (index < sizeof...(Ts) && !matches[index])
            ++index;
        return index;
    }();
};

// A C++ type that stands for one primitive kind (std::int32_t for Int32, DateTime, ...).
template <class T>
concept PrimitiveAlternative = AlternativeIndex<T, PrimitiveValue>::found;

PrimitiveType TypeOf(const PrimitiveValue& value);

// The kind of the alternative at `index` of PrimitiveValue.
PrimitiveType PrimitiveTypeAt(std::size_t index);

template <PrimitiveAlternative T> PrimitiveType PrimitiveTypeOf() {
    return PrimitiveTypeAt(AlternativeIndex<T, PrimitiveValue>::value);
}

// The zero of a kind, as .NET's default(T): false, 0, "0", tick 0.
PrimitiveValue DefaultPrimitive(PrimitiveType type);

// Member or element type: the BinaryTypeEnumeration plus its additional information. Only the
// fields the binary type uses take part in comparisons.
struct TypeInfo {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32; // Primitive, PrimitiveArray
    std::string className;                          // SystemClass, Class
    std::string library;                            // Class

    static TypeInfo Primitive(PrimitiveType type);
    static TypeInfo String();
    static TypeInfo Object();
    static TypeInfo SystemClass(std::string className);
    static TypeInfo Class(std::string className, std::string library);
    static TypeInfo ObjectArray();
    static TypeInfo StringArray();
    static TypeInfo PrimitiveArray(PrimitiveType type);

    // "Primitive:Int32", "String", "Class:Game.Tile (Game, Version=...)".
    std::string Describe() const;
    friend bool operator==(const TypeInfo& a, const TypeInfo& b);
};

} // namespace Fernix::Platform::Nrbf

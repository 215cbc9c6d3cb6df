#pragma once
// .NET type names as the formatter spells them, for building the standard library's shapes.

#include "platform/nrbf/NrbfTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform::Nrbf {

// The library of the .NET Framework base types; a class with an empty library lives here.
inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// A .NET type: its full name, its library and how a member or element of it is declared.
struct ClrType {
    std::string fullName;
    std::string library; // empty: mscorlib
    TypeInfo slot;

    static ClrType Of(PrimitiveType type); // System.Int32, System.DateTime, ...
    static ClrType String();
    static ClrType Object();
    static ClrType SystemClass(std::string fullName); // a class, struct or enum of mscorlib
    static ClrType Class(std::string fullName, std::string library);

    // "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
    std::string QualifiedName() const;
    // How a member of type T[] is declared: .NET keeps PrimitiveArray for the primitives it
    // copies as a block, so Decimal[], DateTime[] and TimeSpan[] are system classes.
    TypeInfo ArraySlot() const;
};

// "System.Collections.Generic.List`1[[System.Int32, mscorlib, ...]]" from "...List`1" and the arguments.
std::string GenericName(std::string_view definition, const std::vector<ClrType>& arguments);

} // namespace Fernix::Platform::Nrbf

#pragma once
// How the binary form names our modules and types: every module is an assembly of version
// 0.0.0.0, neutral culture and no public key token, and each reflected type maps to the .NET type
// that holds the same value.

#include "platform/nrbf/NrbfClrType.h"
#include "platform/reflection/TypeInfo.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Fernix::External::Formatters {

class SurrogateSelector;

// "Fernix.Player" -> "Fernix.Player, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null".
std::string QualifiedLibrary(std::string_view module);
// The module an assembly name names: the text before its first comma.
std::string_view ModuleOf(std::string_view library);

// The .NET type of each reflected type, worked out once per type.
class ClrTypeMap {
public:
    explicit ClrTypeMap(const SurrogateSelector& surrogates) : m_surrogates(surrogates) {}

    // Throws std::invalid_argument for a type the binary form cannot hold (an engine reference,
    // a class, struct or enumeration that names no module).
    const Platform::Nrbf::ClrType& Of(const Platform::TypeInfo& type);

private:
    Platform::Nrbf::ClrType Make(const Platform::TypeInfo& type);

    const SurrogateSelector& m_surrogates;
    std::unordered_map<const Platform::TypeInfo*, Platform::Nrbf::ClrType> m_types;
};

} // namespace Fernix::External::Formatters

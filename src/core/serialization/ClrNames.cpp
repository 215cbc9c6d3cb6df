/*
 * Works out the .NET names under which the binary save form writes modules and types.
 * ClrTypeMap::Of answers from its cache and calls Make on a miss; Make calls Of again for element
 * types, so the parts of a nested type are cached too.
 */
#include "core/serialization/ClrNames.h"

#include "core/serialization/SerializationSurrogates.h"
#include "platform/nrbf/NrbfCollections.h"

#include <stdexcept>

namespace Fernix::External::Formatters {

namespace Nrbf = Platform::Nrbf;
using Platform::TypeInfo;
using Platform::TypeKind;

std::string QualifiedLibrary(std::string_view module) {
    return std::string(module) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

std::string_view ModuleOf(std::string_view library) {
    // Without a comma, find gives npos and the whole text is returned. The result points into the
    // caller's text and must not outlive it.
    return library.substr(0, library.find(','));
}

// Keyed by the TypeInfo's address. The returned reference survives later insertions, since
// unordered_map does not move its elements.
const Nrbf::ClrType& ClrTypeMap::Of(const TypeInfo& type) {
    if (const auto known = m_types.find(&type); known != m_types.end()) return known->second;
    // Made before the insertion, because Make may itself add element types to m_types; a throw
    // leaves no entry for this type.
    Nrbf::ClrType made = Make(type);
    return m_types.emplace(&type, std::move(made)).first->second;
}

Nrbf::ClrType ClrTypeMap::Make(const TypeInfo& type) {
    using Nrbf::ClrType;
    using Nrbf::PrimitiveType;
    switch (type.kind) {
    case TypeKind::Bool:
        return ClrType::Of(PrimitiveType::Boolean);
    case TypeKind::Int32:
        return ClrType::Of(PrimitiveType::Int32);
    case TypeKind::Int64:
        return ClrType::Of(PrimitiveType::Int64);
    case TypeKind::Float:
        return ClrType::Of(PrimitiveType::Single);
    case TypeKind::Double:
        return ClrType::Of(PrimitiveType::Double);
    case TypeKind::DateTime:
        return ClrType::Of(PrimitiveType::DateTime);
    case TypeKind::String:
        return ClrType::String();
    case TypeKind::List:
        return Nrbf::ListType(Of(*type.element));
    case TypeKind::Map:
        return Nrbf::DictionaryType(ClrType::String(), Of(*type.element));
    case TypeKind::Owned:
        // An owning pointer is named as the class it points to.
        return Of(*type.element);
    case TypeKind::Struct:
        if (const ISerializationSurrogate* surrogate = m_surrogates.GetSurrogate(type)) {
            // The surrogate decides which class stands in the stream, so its name replaces the
            // struct's own.
            const Nrbf::ClassInfo& written = *surrogate->WrittenClass();
            return ClrType::Class(written.name, written.library);
        }
        [[fallthrough]];
    case TypeKind::Class:
    case TypeKind::Enum:
        if (type.library.empty())
            throw std::invalid_argument("The binary save form needs the module of " + type.name);
        return ClrType::Class(type.name, QualifiedLibrary(type.library));
    case TypeKind::Ref:
        break;
    }
    throw std::invalid_argument("A save record cannot hold " + type.name);
}

} // namespace Fernix::External::Formatters

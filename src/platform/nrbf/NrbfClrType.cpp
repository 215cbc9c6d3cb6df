/*
 * Builds type descriptions that pair a .NET name and library with the TypeInfo used to declare a
 * slot of that type. The factories fill all three parts together, and GenericName joins finished
 * types into the name of a constructed generic, which can itself become a type again. An empty
 * library stands for the system library throughout.
 */
#include "platform/nrbf/NrbfClrType.h"

namespace Fernix::Platform::Nrbf {

ClrType ClrType::Of(PrimitiveType type) {
    return {std::string("System.") + PrimitiveTypeName(type), {}, TypeInfo::Primitive(type)};
}

ClrType ClrType::String() {
    return {"System.String", {}, TypeInfo::String()};
}

ClrType ClrType::Object() {
    return {"System.Object", {}, TypeInfo::Object()};
}

ClrType ClrType::SystemClass(std::string fullName) {
    // The slot is made from the name before the name is moved into the result.
    TypeInfo slot = TypeInfo::SystemClass(fullName);
    return {std::move(fullName), {}, std::move(slot)};
}

ClrType ClrType::Class(std::string fullName, std::string library) {
    TypeInfo slot = TypeInfo::Class(fullName, library);
    return {std::move(fullName), std::move(library), std::move(slot)};
}

std::string ClrType::QualifiedName() const {
    return fullName + ", " + (library.empty() ? std::string(kSystemLibrary) : library);
}

TypeInfo ClrType::ArraySlot() const {
    switch (slot.binaryType) {
    case BinaryType::String:
        return TypeInfo::StringArray();
    case BinaryType::Object:
        return TypeInfo::ObjectArray();
    case BinaryType::Primitive:
        // These three leave the switch and are declared by name, such as System.Decimal[].
        if (slot.primitive != PrimitiveType::Decimal && slot.primitive != PrimitiveType::DateTime &&
            slot.primitive != PrimitiveType::TimeSpan)
            return TypeInfo::PrimitiveArray(slot.primitive);
        break;
    default:
        break;
    }
    if (library.empty()) return TypeInfo::SystemClass(fullName + "[]");
    return TypeInfo::Class(fullName + "[]", library);
}

std::string GenericName(std::string_view definition, const std::vector<ClrType>& arguments) {
    std::string name(definition);
    name += '[';
    // Each argument gets its own brackets, since its qualified name contains commas: two arguments
    // give [[A, lib],[B, lib]].
    for (std::size_t i = 0; i < arguments.size(); ++i)
        name += (i ? ",[" : "[") + arguments[i].QualifiedName() + "]";
    return name + ']';
}

} // namespace Fernix::Platform::Nrbf

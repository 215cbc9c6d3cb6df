#pragma once
// Writes an object graph as the [MS-NRBF] stream .NET Framework's BinaryFormatter produces for
// it: the same records in the same order with the same object and library ids.

#include <cstdint>
#include <vector>

namespace Fernix::Platform::Nrbf {

class Value;

// `root` is a class instance, an array or a string. Objects are written breadth first from the
// root; value types go inline where their slot is declared with a class type. Throws Error when
// the graph cannot be written (a member value that does not match its primitive type, a value
// type nested in itself, too many objects for 32-bit ids).
std::vector<std::uint8_t> Write(const Value& root);

} // namespace Fernix::Platform::Nrbf

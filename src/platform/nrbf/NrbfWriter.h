#pragma once
// Writes an object graph as the [MS-NRBF] stream .NET Framework's BinaryFormatter produces for
// it: the same records in the same order with the same object and library ids.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Fernix::Platform::Nrbf {

class Value;

// `root` is a class instance, an array or a string. Objects are written breadth first from the
// root; value types go inline where their slot is declared with a class type. Throws Error when
// the graph cannot be written (a member value that does not match its primitive type, a value
// type nested in itself, too many objects for 32-bit ids). `expectedBytes` (the size of the last
// stream of a similar graph, say) is reserved up front so the buffer does not grow step by step.
std::vector<std::uint8_t> Write(const Value& root, std::size_t expectedBytes = 0);

} // namespace Fernix::Platform::Nrbf

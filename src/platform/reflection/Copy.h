#pragma once
// Copies values field by field through their type descriptions. References to objects found in
// the remap table are redirected to their copies (a template's inner references); owned
// objects are copied deeply.

#include "platform/reflection/TypeInfo.h"

#include <unordered_map>

namespace Fernix::Platform {

using ObjectRemap = std::unordered_map<const Reflected*, Reflected*>;

void CopyValue(const TypeInfo& type, const void* from, void* to, const ObjectRemap& remap);
// The fields of a Class or Struct value, inherited ones included.
void CopyFields(const TypeInfo& type, const void* from, void* to, const ObjectRemap& remap);

} // namespace Fernix::Platform

#pragma once
// The device language as a field type: content and save records name its members as localization
// files do ("German"), and save records store its number.

#include "platform/device/SystemLanguage.h"
#include "platform/reflection/TypeOf.h"

namespace Fernix::Platform {

// Found by argument-dependent lookup, so it lives beside the enumeration's namespace.
void Describe(TypeBuilder<SystemLanguage>& t);

} // namespace Fernix::Platform

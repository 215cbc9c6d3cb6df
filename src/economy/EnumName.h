#pragma once
// The declared name of an enumeration value, or its number when it has none (a value cast in from
// outside the enumeration).

#include "platform/reflection/TypeOf.h"

#include <string>

namespace Fernix::Currency {

template <class E> std::string EnumName(E value) {
    const auto number = static_cast<std::int64_t>(value);
    const Platform::EnumValue* entry = Platform::TypeOf<E>().FindEnum(number);
    return entry ? entry->name : std::to_string(number);
}

} // namespace Fernix::Currency

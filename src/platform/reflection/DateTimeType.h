#pragma once
// DateTime is a value kind of its own: content and the JSON save form write it as ISO 8601
// text ("2024-05-01T12:00:00.0000000", "Z" for universal time, the offset for local time).

#include "platform/reflection/TypeOf.h"

namespace Fernix::Platform {

class DateTime;

std::string DateTimeToIso(const DateTime& value);
// False when the text is not an ISO 8601 date-time.
bool DateTimeFromIso(const std::string& text, DateTime& value);

namespace Detail {
template <> struct ValueTraits<DateTime> {
    static void Fill(TypeInfo& info);
};
} // namespace Detail

} // namespace Fernix::Platform

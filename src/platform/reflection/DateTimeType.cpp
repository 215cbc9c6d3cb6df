/*
 * Converts a DateTime to ISO 8601 text and back, and plugs both conversions into the reflected
 * DateTime kind. Parsing reads the date and time with sscanf, then steps by hand over the optional
 * fraction and the zone mark, which decides the DateTimeKind. The result is written only once the
 * text has been accepted, so a failed parse leaves the caller's value as it was.
 */
#include "platform/reflection/DateTimeType.h"

#include "platform/datetime/DateTime.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace Fernix::Platform {

std::string DateTimeToIso(const DateTime& value) {
    const std::int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", value.Year(), value.Month(), value.Day(),
                                   value.Hour(), value.Minute(), value.Second(), fraction);
    if (value.Kind() == DateTimeKind::Utc) return text + "Z";
    if (value.Kind() == DateTimeKind::Local) {
        // The offset is the local reading minus the universal one; -210 minutes gives "-03:30".
        // The sign is printed apart from the magnitude, since -30 minutes has a zero hour part
        // that could not carry it.
        const std::int64_t offsetMinutes = (value.Ticks() - value.ToUniversalTime().Ticks()) / TimeSpan::TicksPerMinute;
        const std::int64_t magnitude = std::llabs(offsetMinutes);
        text += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    }
    return text;
}

bool DateTimeFromIso(const std::string& text, DateTime& value) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &consumed) != 6)
        return false;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) return false;
    std::size_t at = static_cast<std::size_t>(consumed);
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        int digits = 0;
        for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, ++digits)
            if (digits < 7) fraction = fraction * 10 + (text[at] - '0');
        // Scales to seven digits: ".5" is read as 5 and becomes 5000000, while digits past the
        // seventh were counted but not added.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (at < text.size() && text[at] == 'Z') {
        kind = DateTimeKind::Utc;
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        kind = DateTimeKind::Local; // the offset belongs to the zone that wrote it; read as local time
        at = text.size();
    }
    if (at != text.size()) return false;
    // 30 February passes the range check above; an exception during construction becomes false.
    try {
        value = DateTime(DateTime(year, month, day, hour, minute, second).Ticks() + fraction, kind);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

namespace Detail {
void ValueTraits<DateTime>::Fill(TypeInfo& info) {
    info.kind = TypeKind::DateTime;
    info.name = "DateTime";
    info.scalar.parseText = [](void* value, const std::string& text) {
        return DateTimeFromIso(text, *static_cast<DateTime*>(value));
    };
    info.scalar.toText = [](const void* value) { return DateTimeToIso(*static_cast<const DateTime*>(value)); };
}
} // namespace Detail

} // namespace Fernix::Platform

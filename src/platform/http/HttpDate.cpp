/*
 * Parses the three date forms of HTTP into a UTC moment. ParseHttpDate trims the text and hands a
 * Cursor to ReadForm, which picks a form by the weekday and what follows it. The form's reader
 * fills Fields, and ToMoment checks their ranges and converts them. A mismatch in any step yields
 * no value instead of an exception. The weekday selects the form but is not compared with the
 * date.
 */
#include "platform/http/HttpDate.h"

#include <array>
#include <cctype>

namespace Fernix::Platform {

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 7> ShortDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> LongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                      "Friday", "Saturday", "Sunday"};
// The position plus one is the month number: "Nov" at index 10 gives 11. Matching is
// case-sensitive.
constexpr std::array<std::string_view, 12> Months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Holds the numbers as read: an hour of 99 can stand here until ToMoment refuses it.
struct Fields {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Reads the text left to right; every step fails without consuming on a mismatch.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_rest(text) {}

    bool AtEnd() const { return m_rest.empty(); }
    bool Peek(char c) const { return !m_rest.empty() && m_rest.front() == c; }

    bool Literal(std::string_view literal) {
        if (!m_rest.starts_with(literal)) return false;
        m_rest.remove_prefix(literal.size());
        return true;
    }

    // Exactly `count` digits.
    std::optional<int> Number(std::size_t count) {
        // Checking the length first keeps the loop inside the text. Signs and blanks are refused,
        // and the prefix is removed only once every digit has matched.
        if (m_rest.size() < count) return std::nullopt;
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(m_rest[i]))) return std::nullopt;
            value = value * 10 + (m_rest[i] - '0');
        }
        m_rest.remove_prefix(count);
        return value;
    }

    // The index of the name found, trying longer names first where one is a prefix of another.
    template <std::size_t N> std::optional<int> Name(const std::array<std::string_view, N>& names) {
        for (std::size_t i = 0; i < N; ++i)
            if (Literal(names[i])) return static_cast<int>(i);
        return std::nullopt;
    }

    // "HH:MM:SS"
    bool Time(Fields& fields) {
        const auto hour = Number(2);
        if (!hour || !Literal(":")) return false;
        const auto minute = Number(2);
        if (!minute || !Literal(":")) return false;
        const auto second = Number(2);
        if (!second) return false;
        // Stored only after all three parts have matched, so a malformed time leaves the fields as
        // they were.
        fields.hour = *hour;
        fields.minute = *minute;
        fields.second = *second;
        return true;
    }

private:
    std::string_view m_rest;
};

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Picks the century that puts the year between 49 years back and 50 years ahead of the system
// clock's year. In 2025, 94 starts as 2194, exceeds 2075 twice and ends at 1994; 30 starts as 2130
// and ends at 2030.
int ExpandTwoDigitYear(int twoDigits) {
    const int now = static_cast<int>(year_month_day(floor<days>(system_clock::now())).year());
    // Starts a century ahead so that stepping down is enough: late in a century the right year may
    // lie in the next one. In 2060, 05 stays 2105.
    int year = now / 100 * 100 + 100 + twoDigits;
    while (year > now + 50)
        year -= 100;
    return year;
}

// After the weekday: ", 06 Nov 1994 08:49:37 GMT"
bool ImfFixdate(Cursor& in, Fields& out) {
    if (!in.Literal(", ")) return false;
    const auto day = in.Number(2);
    if (!day || !in.Literal(" ")) return false;
    const auto month = in.Name(Months);
    if (!month || !in.Literal(" ")) return false;
    const auto year = in.Number(4);
    if (!year || !in.Literal(" ") || !in.Time(out) || !in.Literal(" GMT")) return false;
    out.day = *day;
    out.month = *month + 1;
    out.year = *year;
    return true;
}

// After the weekday: ", 06-Nov-94 08:49:37 GMT"
bool Rfc850(Cursor& in, Fields& out) {
    if (!in.Literal(", ")) return false;
    const auto day = in.Number(2);
    if (!day || !in.Literal("-")) return false;
    const auto month = in.Name(Months);
    if (!month || !in.Literal("-")) return false;
    const auto year = in.Number(2);
    if (!year || !in.Literal(" ") || !in.Time(out) || !in.Literal(" GMT")) return false;
    out.day = *day;
    out.month = *month + 1;
    out.year = ExpandTwoDigitYear(*year);
    return true;
}

// After the weekday: " Nov  6 08:49:37 1994" (the day is two digits or a blank and one digit)
bool Asctime(Cursor& in, Fields& out) {
    if (!in.Literal(" ")) return false;
    const auto month = in.Name(Months);
    if (!month || !in.Literal(" ")) return false;
    // The separating blank is already consumed, so a second one means a one-digit day: "Nov  6"
    // reads 6, while "Nov 16" reads two digits.
    const auto day = in.Literal(" ") ? in.Number(1) : in.Number(2);
    if (!day || !in.Literal(" ") || !in.Time(out) || !in.Literal(" ")) return false;
    const auto year = in.Number(4);
    if (!year) return false;
    out.day = *day;
    out.month = *month + 1;
    out.year = *year;
    return true;
}

// Long names must be tried first: "Sun" would also match the start of "Sunday" and leave "day"
// behind. A failed search consumes nothing, so the short names start from the same place. After a
// short name, a comma tells the fixed form from the asctime one.
bool ReadForm(Cursor& in, Fields& out) {
    if (in.Name(LongDays)) return Rfc850(in, out);
    if (!in.Name(ShortDays)) return false;
    return in.Peek(',') ? ImfFixdate(in, out) : Asctime(in, out);
}

std::optional<sys_seconds> ToMoment(const Fields& fields) {
    // The month comes from the name table and is in range, but the day is not yet checked: 31 Feb
    // can be built here, and ok() refuses it below.
    const year_month_day date{year(fields.year), month(static_cast<unsigned>(fields.month)),
                              day(static_cast<unsigned>(fields.day))};
    // A second of 60 is a leap second: it is allowed and lands on the next minute.
    if (!date.ok() || fields.hour > 23 || fields.minute > 59 || fields.second > 60) return std::nullopt;
    // Counts from the start of 1970 in UTC: 6 Nov 1994 08:49:37 is 9075 days plus 31777 seconds,
    // so 784111777.
    return sys_days(date) + hours(fields.hour) + minutes(fields.minute) + seconds(fields.second);
}

} // namespace

std::optional<sys_seconds> ParseHttpDate(std::string_view text) {
    Cursor in(Trim(text));
    Fields fields;
    // Text left after a complete date makes the whole input invalid; surrounding blanks and tabs
    // were trimmed before.
    if (!ReadForm(in, fields) || !in.AtEnd()) return std::nullopt;
    return ToMoment(fields);
}

} // namespace Fernix::Platform

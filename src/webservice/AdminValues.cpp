/*
 * Checks and converts the values that come in as admin JSON and turns event records back into
 * JSON. ReadEvent builds an EventRecord from a body, using OptionalTime and ParseUtcTime for its
 * time window, and EventJson writes the same four members back through FormatUtcTime.
 * AdSettingsError walks the ad settings against fixed lists of member names with CheckObject. Bad
 * input is reported by return value, as an empty optional or an error text, and checking stops at
 * the first problem.
 */
#include "webservice/AdminValues.h"

#include <cstdio>
#include <ctime>
#include <initializer_list>

namespace Fernix::WebService {

namespace {

constexpr std::size_t kMaxSettingLength = 200;

// The outer optional tells whether the member is acceptable, the inner one whether a time was
// given. A missing or null member gives a present outer value holding an empty inner one; the
// number 5 or the text "soon" gives an empty outer value.
std::optional<std::optional<UnixSeconds>> OptionalTime(const Json& body, const char* key) {
    const auto member = body.find(key);
    if (member == body.end() || member->is_null()) return std::optional<UnixSeconds>{};
    if (!member->is_string()) return std::nullopt;
    const auto seconds = ParseUtcTime(member->get<std::string>());
    if (!seconds) return std::nullopt;
    return std::optional<UnixSeconds>(*seconds);
}

// An object whose members are all named in `strings` (string values) or `objects` (checked by `inner`).
std::string CheckObject(const Json& value, const std::string& path, std::initializer_list<const char*> strings,
                        std::initializer_list<const char*> objects = {},
                        std::initializer_list<const char*> innerStrings = {}) {
    if (!value.is_object()) return path + " must be an object";
    // Only members that are present are visited, so leaving one out is accepted; an unlisted name
    // is an error.
    for (const auto& [key, member] : value.items()) {
        const std::string where = path + "." + key;
        // An init-capture: clang 14 cannot capture a structured binding itself.
        const auto named = [&memberName = key](std::initializer_list<const char*> names) {
            for (const char* name : names)
                if (memberName == name) return true;
            return false;
        };
        if (named(strings)) {
            if (!member.is_string() || member.get_ref<const std::string&>().size() > kMaxSettingLength)
                return where + " must be a string of at most 200 bytes";
        } else if (named(objects)) {
            // The inner call gets innerStrings as its string list and no object list, so nesting
            // ends one level down: an object given for adsettings.admob.android.banner is refused
            // because a string is expected there.
            if (std::string error = CheckObject(member, where, innerStrings); !error.empty()) return error;
        } else {
            return "unknown member " + where;
        }
    }
    return {};
}

} // namespace

bool IsName(std::string_view text) {
    // The test for emptiness is needed because find_first_not_of returns npos for an empty text
    // too.
    return !text.empty() && text.size() <= 128 &&
           text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-") ==
               std::string_view::npos;
}

// Digits where "2026-12-24T18:00:00Z" has them: sscanf alone also takes blanks and signs.
bool DigitsInPlace(const std::string& text) {
    // The skipped positions 4, 7, 10, 13, 16 and 19 hold the separators, which the sscanf format
    // matches literally. The size test comes first so that a short text is refused before it is
    // indexed.
    for (const std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
        if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
    return true;
}

std::optional<UnixSeconds> ParseUtcTime(const std::string& text) {
    std::tm utc{};
    int consumed = 0;
    // Years from 1970 on: what FormatUtcTime writes back in the same form.
    if (!DigitsInPlace(text)) return std::nullopt;
    // %n is not counted among the 6 conversions and is stored only once the Z has matched. For
    // "2026-12-24T18:00:00+" all six numbers are read but `consumed` stays 0, so the comparison
    // with the size refuses it, as it does any text after the Z.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                    &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &consumed) != 6 ||
        static_cast<std::size_t>(consumed) != text.size() || text.size() != 20 || utc.tm_year < 1970)
        return std::nullopt;
    // timegm rewrites its argument, so the values as written are kept for comparison. For
    // 2026-02-31 the month goes in as 1 and comes back as 2, with day 3. The year needs no
    // comparison: a move into another year also changes the month.
    const std::tm given = utc;
    // std::tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    const std::time_t seconds = timegm(&utc);
    // timegm normalises 31 February into March: refuse what it had to move.
    if (utc.tm_mon != given.tm_mon - 1 || utc.tm_mday != given.tm_mday || utc.tm_hour != given.tm_hour || utc.tm_min != given.tm_min ||
        utc.tm_sec != given.tm_sec)
        return std::nullopt;
    return static_cast<UnixSeconds>(seconds);
}

std::string FormatUtcTime(UnixSeconds seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    // A four-digit year gives 20 characters, the form that ParseUtcTime reads.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

EventOrError ReadEvent(const Json& body, const std::optional<std::string>& identifier) {
    EventRecord event;
    if (identifier) {
        // An identifier passed in is taken as it is; only one read from the body goes through
        // IsName here.
        event.identifier = *identifier;
    } else {
        const auto named = StringMember(body, "identifier", 128);
        if (!named || !IsName(*named)) return {std::nullopt, "identifier must be 1 to 128 of A-Z a-z 0-9 . _ -"};
        event.identifier = *named;
    }
    const auto active = body.find("active");
    if (active != body.end() && !active->is_boolean()) return {std::nullopt, "active must be true or false"};
    // A missing `active` means false.
    event.active = active != body.end() && active->get<bool>();
    const auto startsAt = OptionalTime(body, "startsAt");
    const auto endsAt = OptionalTime(body, "endsAt");
    if (!startsAt || !endsAt) return {std::nullopt, "startsAt and endsAt must be null or like 2026-12-24T18:00:00Z"};
    event.startsAt = *startsAt;
    event.endsAt = *endsAt;
    // Either end may be left open, and then there is nothing to compare. With both given, equal
    // times are refused because the window would be empty.
    if (event.startsAt && event.endsAt && *event.endsAt <= *event.startsAt)
        return {std::nullopt, "endsAt must be after startsAt"};
    return {event, {}};
}

OrderedJson EventJson(const EventRecord& event) {
    // An open end is written as null, not left out, and OptionalTime reads null back as open.
    const auto time = [](const std::optional<UnixSeconds>& t) { return t ? OrderedJson(FormatUtcTime(*t)) : OrderedJson(); };
    return {{"identifier", event.identifier}, {"active", event.active}, {"startsAt", time(event.startsAt)},
            {"endsAt", time(event.endsAt)}};
}

std::string AdSettingsError(const Json& settings) {
    if (!settings.is_object()) return "adsettings must be an object";
    // An empty object passes, since neither provider is required.
    for (const auto& [key, member] : settings.items()) {
        std::string error;
        if (key == "admob")
            error = CheckObject(member, "adsettings.admob", {"_id", "androidAppId", "iosAppId"}, {"android", "ios"},
                                {"banner", "interstitial", "reward"});
        else if (key == "unityAds")
            error = CheckObject(member, "adsettings.unityAds",
                                {"_id", "androidGameId", "iosGameId", "bannerid", "interstitial", "rewarded"});
        else
            error = "unknown member adsettings." + key;
        if (!error.empty()) return error;
    }
    return {};
}

} // namespace Fernix::WebService

// A request body the game's web service reads, from arbitrary bytes: it is one JSON object or
// refused; the string members the endpoints take are non-empty and bounded; an event the admin API
// reads from it is either taken, with a valid identifier and a window that ends after it starts, or
// refused with a reason, and a taken event reads back the same from the JSON the service writes of
// it; remote ad settings are accepted or refused without harm.

#include "webservice/AdminValues.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Fernix::WebService;

namespace {

bool SameEvent(const EventRecord& a, const EventRecord& b) {
    return a.identifier == b.identifier && a.active == b.active && a.startsAt == b.startsAt && a.endsAt == b.endsAt;
}

void CheckEvent(const Json& body) {
    const EventOrError read = ReadEvent(body, std::nullopt);
    if (read.event.has_value() == !read.error.empty()) std::abort();
    if (!read.event) return;
    const EventRecord& event = *read.event;
    if (!IsName(event.identifier)) std::abort();
    if (event.startsAt && event.endsAt && *event.endsAt <= *event.startsAt) std::abort();
    const EventOrError again = ReadEvent(Json::parse(EventJson(event).dump()), std::nullopt);
    if (!again.event || !SameEvent(*again.event, event)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const std::optional<Json> object = ParseObject(body);
    if (!object) return 0;
    if (!object->is_object()) std::abort();
    for (const char* key : {"gameId", "connectionId", "userId", "identifier"}) {
        const std::optional<std::string> member = StringMember(*object, key, 128);
        if (member && (member->empty() || member->size() > 128)) std::abort();
    }
    CheckEvent(*object);
    (void)AdSettingsError(*object);
    if (const auto settings = object->find("adsettings"); settings != object->end()) (void)AdSettingsError(*settings);
    return 0;
}

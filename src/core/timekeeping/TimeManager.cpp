/*
 * Runs callbacks once a delay has passed or a condition holds, and keeps a clock set from one HTTP
 * date header. The static methods and the component share the TimeState of the current context, so
 * callbacks can be registered without an instance but fire only when Update runs. Init starts
 * ReceiveDate, which stores the date with the real-time reading at its arrival, and GetCurrentDate
 * adds the time elapsed since that reading.
 */
#include "core/timekeeping/TimeManager.h"

#include "core/attributes/Methods.h"
#include "core/timekeeping/DateTimeHelper.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpDate.h"
#include "platform/http/HttpUrl.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Fernix::Timekeeping {

using Platform::DateTime;

namespace {

struct TimeState {
    DateTime receivedDate;
    bool receivedADate = false;
    // Pairs with receivedDate and means something only once receivedADate is true.
    double realtimeAtReceipt = 0.0;
    std::vector<std::shared_ptr<TimedEvent::Entry>> timedEvents;
    std::vector<std::pair<BoolCallback, Callback<>>> ifTrueCallbacks;
    std::optional<std::string> dateSource;
    Platform::HttpClient client;
};

TimeState& State() {
    return Platform::Context::Current().State<TimeState>();
}

bool InternetReachable() {
    return Platform::Device::Reachability() != Platform::InternetReachability::NotReachable;
}

// An address that cannot be parsed counts as not on this machine.
bool OnThisMachine(const std::string& uri) {
    const auto parts = Platform::ParseHttpUrl(uri);
    return parts && Platform::IsLoopbackHost(parts->host);
}

} // namespace

void TimeManagerData::Describe(Platform::TypeBuilder<TimeManagerData>& t) {
    t.Name("Fernix.Timekeeping.TimeManagerData").Library("Fernix.Player").Base<IDataStruct>();
    t.Field("appStartups", &TimeManagerData::appStartups);
}

void TimeManager::Describe(Platform::TypeBuilder<TimeManager>& t) {
    t.Name("Fernix.Timekeeping.TimeManager").Base<Core::Component<TimeManagerData>>();
    t.Field("requestUri", &TimeManager::requestUri);
    Core::Methods::Declare(t, "Update", &TimeManager::Update);
}

// Init is the only reader, so a source set after Init has run does not change the request already
// made.
void TimeManager::SetDateSource(std::string uri) {
    State().dateSource = std::move(uri);
}

TimedEvent TimeManager::SetTimedEvent(float delay, Callback<> callback) {
    return TimedEvent(delay, std::move(callback));
}

void TimeManager::WaitUntil(BoolCallback isTrueMethod, Callback<> returnCallback) {
    State().ifTrueCallbacks.emplace_back(std::move(isTrueMethod), std::move(returnCallback));
}

bool TimeManager::ValidTime() {
    return State().receivedADate;
}

bool TimeManager::TimeAvailible() {
    return InternetReachable();
}

DateTime TimeManager::ReceivedDate() {
    return State().receivedDate;
}

DateTime TimeManager::GetCurrentDate() {
    const TimeState& state = State();
    if (!state.receivedADate) return state.receivedDate;
    // A date of 12:00:00 received at reading 8.0 gives 12:01:00 at reading 68.0.
    return state.receivedDate.AddSeconds(Platform::Time::RealtimeSinceStartup() - state.realtimeAtReceipt);
}

// Check ValidTime first: the minimum date-time held until a date arrives is too far before 1970
// for a 32-bit count, so the conversion throws.
std::int32_t TimeManager::GetCurrentUnixTime() {
    return Extensions::DateTimeHelper::ToUnixTimestamp(GetCurrentDate());
}

void TimeManager::AddTimedEvent(std::shared_ptr<TimedEvent::Entry> entry) {
    State().timedEvents.push_back(std::move(entry));
}

// Entries match by pointer identity, and removing one that is no longer listed does nothing.
void TimeManager::RemoveTimedEvent(const std::shared_ptr<TimedEvent::Entry>& entry) {
    auto& events = State().timedEvents;
    const auto it = std::find(events.begin(), events.end(), entry);
    if (it != events.end()) events.erase(it);
}

void TimeManager::Update() {
    // Timed events go first, so a condition that one of them makes true is met in the same pass.
    IterateTimedEvents();
    IterateWaits();
}

// The pass works on a copy, so events registered or cancelled by a callback change only later passes.
void TimeManager::IterateTimedEvents() {
    const std::vector<std::shared_ptr<TimedEvent::Entry>> pending = State().timedEvents;
    const double now = Platform::Time::GameTime();
    for (const auto& entry : pending) {
        // An event started at 10 with a delay of 2.5 runs in the first pass whose game time is at
        // least 12.5.
        if (now < static_cast<double>(entry->startTime) + static_cast<double>(entry->delay)) continue;
        // Removed before the call, so an event cannot fire twice even if its callback throws; the
        // copied list keeps the entry alive meanwhile.
        RemoveTimedEvent(entry);
        if (entry->callback) entry->callback();
    }
}

// Backwards, so that waits added by an action are first polled in the next pass.
void TimeManager::IterateWaits() {
    auto& waits = State().ifTrueCallbacks;
    for (std::size_t i = waits.size(); i-- > 0;) {
        if (!waits[i].first()) continue;
        // Copied because the action may call WaitUntil, which can reallocate the vector while the
        // action is still running.
        const Callback<> action = waits[i].second;
        if (action) action();
        // Waits added by the action are appended behind i, so the index still names the finished
        // wait.
        waits.erase(waits.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void TimeManager::Init() {
    const std::optional<std::string>& source = State().dateSource;
    // The game's own service on this machine answers without internet.
    if (!InternetReachable() && !(source && OnThisMachine(*source))) return;
    const std::string uri = source.value_or(requestUri);
    StartRoutine(ReceiveDate(Platform::Ref<TimeManager>(this), uri));
}

// Both parameters are held by value in the coroutine, since Init returns before the answer
// arrives.
Platform::Routine TimeManager::ReceiveDate(Platform::Ref<TimeManager> self, std::string uri) {
    Platform::HttpRequest request;
    request.url = std::move(uri);
    const auto operation = State().client.PerformAsync(std::move(request));
    co_await Platform::Wait::Until([request = operation.get()] { return request->IsDone(); });

    const Platform::HttpResponse& response = operation->Response();
    if (response.IsTransportError()) {
        Platform::Log::Info("Timemanager Error: " + response.errorText);
        co_return;
    }
    const std::optional<std::string> header = response.headers.Get("date");
    const auto moment = header ? Platform::ParseHttpDate(*header) : std::nullopt;
    // A missing or unreadable header leaves the state untouched, so ValidTime keeps its earlier
    // answer.
    if (!moment) co_return;

    TimeState& state = State();
    state.receivedDate = DateTime::FromSystemTime(*moment).ToLocalTime();
    state.receivedADate = true;
    state.realtimeAtReceipt = Platform::Time::RealtimeSinceStartup();
    // The component may be gone by now; the shared clock is set regardless, and only the start-up
    // record is skipped.
    if (self) self->Data()->appStartups.push_back(state.receivedDate);
}

} // namespace Fernix::Timekeeping

#pragma once
// The clock service: timed events and conditional waits on the game clock, examined once per frame,
// and the network date, taken once per start from the "date" header of requestUri's answer.
//
// GetCurrentDate() is the received date advanced by the real time that has passed since it arrived
// (the platform's real-time clock, which the game clock's scale does not touch); before a date has
// arrived it is the minimum date-time.

#include "core/components/Component.h"
#include "core/events/Callback.h"
#include "core/timekeeping/TimeManagerData.h"
#include "core/timekeeping/TimedEvent.h"
#include "platform/datetime/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Fernix::Timekeeping {

class TimeManager : public Core::Component<TimeManagerData> {
    FERNIX_REFLECTED(TimeManager)
public:
    // The web site whose front page's "date" header gives the network date (a setting).
    std::string requestUri;

    // For this run the date comes from `uri` (the game's own service) in place of requestUri; a
    // service on this machine is asked even when the internet is not reachable.
    static void SetDateSource(std::string uri);

    static TimedEvent SetTimedEvent(float delay, Callback<> callback);
    // Runs returnCallback once, in the first pass in which isTrueMethod returns true.
    static void WaitUntil(BoolCallback isTrueMethod, Callback<> returnCallback);
    // True once a network date has been received this run.
    static bool ValidTime();
    // False when the platform reports the internet as not reachable.
    static bool TimeAvailible();
    static Platform::DateTime ReceivedDate();
    static Platform::DateTime GetCurrentDate();
    static std::int32_t GetCurrentUnixTime();

    // The per-frame pass: due timed events, then the waits, most recently registered first.
    void Update();

    static void Describe(Platform::TypeBuilder<TimeManager>& t);

protected:
    void Init() override;

private:
    friend class TimedEvent;
    static void AddTimedEvent(std::shared_ptr<TimedEvent::Entry> entry);
    static void RemoveTimedEvent(const std::shared_ptr<TimedEvent::Entry>& entry);
    static void IterateTimedEvents();
    static void IterateWaits();
    static Platform::Routine ReceiveDate(Platform::Ref<TimeManager> self, std::string uri);
};

} // namespace Fernix::Timekeeping

#pragma once
// One pending delayed call on the game clock. Making a TimedEvent registers it with the time manager;
// its callback runs once, in the first per-frame pass at or after startTime + delay, unless cancelled.
// Copies refer to the same event.

#include "core/events/Callback.h"

#include <memory>

namespace Fernix::Timekeeping {

class TimedEvent {
public:
    TimedEvent(float delay, Callback<> callback);

    float Delay() const { return m_entry->delay; }
    // The game clock when the event was made.
    float StartTime() const { return m_entry->startTime; }
    const Callback<>& GetCallback() const { return m_entry->callback; }
    // Its callback will not be called by a later pass.
    void Cancel() const;

    bool operator==(const TimedEvent& other) const { return m_entry == other.m_entry; }

    struct Entry {
        float delay = 0.0f;
        float startTime = 0.0f;
        Callback<> callback;
    };

private:
    std::shared_ptr<Entry> m_entry;
};

} // namespace Fernix::Timekeeping

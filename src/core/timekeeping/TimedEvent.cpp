/*
 * Creates an entry that the handle and the time manager's list share, so the event stays pending
 * even after its handles are gone.
 */
#include "core/timekeeping/TimedEvent.h"

#include "core/timekeeping/TimeManager.h"
#include "platform/loop/Time.h"

namespace Fernix::Timekeeping {

TimedEvent::TimedEvent(float delay, Callback<> callback) : m_entry(std::make_shared<Entry>()) {
    m_entry->delay = delay;
    m_entry->startTime = static_cast<float>(Platform::Time::GameTime());
    m_entry->callback = std::move(callback);
    // Registered last, when the entry is completely filled in.
    TimeManager::AddTimedEvent(m_entry);
}

void TimedEvent::Cancel() const {
    TimeManager::RemoveTimedEvent(m_entry);
}

} // namespace Fernix::Timekeeping

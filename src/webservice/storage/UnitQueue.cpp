#include "webservice/storage/UnitQueue.h"

#include <chrono>

namespace Fernix::WebService {

namespace {

// How long a leader goes on with the batches that queued meanwhile, so its own reply does not wait long.
constexpr auto kLongestLead = std::chrono::milliseconds(10);

} // namespace

std::vector<std::vector<SqlRow>> UnitQueue::Run(std::span<const SqlCall> calls) {
    const auto unit = std::make_shared<Unit>(calls);
    bool lead = Enqueue(unit);
    while (true) {
        if (lead) Lead(); // another leader may have taken this unit into its batch first
        unit->state.wait(Unit::State::Queued);
        if (unit->state == Unit::State::Done) break;
        lead = TakeLead(*unit);
    }
    if (unit->failure) throw DatabaseError(*unit->failure);
    return std::move(unit->results);
}

void UnitQueue::Finish(Unit& unit, std::optional<std::string> failure) {
    unit.failure = std::move(failure);
    unit.state = Unit::State::Done;
    unit.state.notify_one();
}

// True when the caller leads.
bool UnitQueue::Enqueue(const std::shared_ptr<Unit>& unit) {
    const std::lock_guard lock(m_mutex);
    m_queue.push_back(unit);
    return TakeFreeLead();
}

// A nudged caller leads unless others took every lead meanwhile; it then waits for them.
bool UnitQueue::TakeLead(Unit& unit) {
    const std::lock_guard lock(m_mutex);
    if (TakeFreeLead()) return true;
    Unit::State nudged = Unit::State::Nudged;
    unit.state.compare_exchange_strong(nudged, Unit::State::Queued); // fails only when the unit is done
    return false;
}

bool UnitQueue::TakeFreeLead() {
    if (m_leaders == m_mostLeaders) return false;
    ++m_leaders;
    return true;
}

void UnitQueue::Lead() {
    const auto handOnAt = std::chrono::steady_clock::now() + kLongestLead;
    for (bool first = true;; first = false) {
        Batch batch;
        {
            const std::lock_guard lock(m_mutex);
            if (m_queue.empty() || (!first && std::chrono::steady_clock::now() > handOnAt)) {
                --m_leaders;
                if (!m_queue.empty()) {
                    m_queue.front()->state = Unit::State::Nudged;
                    m_queue.front()->state.notify_one();
                }
                return;
            }
            batch.swap(m_queue);
        }
        m_runBatch(batch);
    }
}

} // namespace Fernix::WebService

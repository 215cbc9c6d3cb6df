#pragma once
// Units of statements waiting for a database. A caller that finds a lead free runs every unit queued so
// far as one batch; the others wait for its outcome, so no lock passes from caller to caller between
// units. A leader goes on with what queued meanwhile for a while, since handing on costs a wake-up.

#include "webservice/storage/SqlDatabase.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Fernix::WebService {

class UnitQueue {
public:
    struct Unit {
        // Nudged: a leader stopped with this unit first in the queue; its caller leads next unless a caller
        // that runs anyway took the lead first.
        enum class State { Queued, Nudged, Done };

        explicit Unit(std::span<const SqlCall> unitCalls) : calls(unitCalls) {}
        const std::span<const SqlCall> calls;
        std::vector<std::vector<SqlRow>> results;
        std::optional<std::string> failure;
        std::atomic<State> state = State::Queued;
    };
    using Batch = std::vector<std::shared_ptr<Unit>>;
    // Runs a batch and finishes every unit of it.
    using BatchRunner = std::function<void(const Batch&)>;

    // At most `mostLeaders` batches run at once.
    UnitQueue(int mostLeaders, BatchRunner runBatch)
        : m_mostLeaders(mostLeaders), m_runBatch(std::move(runBatch)) {}

    // The unit's rows once its batch ran it. Raises DatabaseError with the unit's failure.
    std::vector<std::vector<SqlRow>> Run(std::span<const SqlCall> calls);
    // Hands a unit's outcome (its results set, or the failure) to its caller.
    static void Finish(Unit& unit, std::optional<std::string> failure);

private:
    bool Enqueue(const std::shared_ptr<Unit>& unit);
    bool TakeLead(Unit& unit);
    bool TakeFreeLead(); // with m_mutex held
    void Lead();

    const int m_mostLeaders;
    const BatchRunner m_runBatch;
    std::mutex m_mutex;
    Batch m_queue;     // units waiting for the next batch
    int m_leaders = 0; // callers running batches
};

} // namespace Fernix::WebService

#pragma once
// The tween pool of a context: hands out records, resolves handles, advances every top-level
// tween once per frame after update, and recycles killed records once no facility call is
// running, so callbacks may make and kill tweens at any point without invalidating anything.

#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenRecordStore.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Fernix::Platform::TweenDetail {

class TweenManager {
public:
    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The pool of the current context, made (and hooked into the player loop) on first use.
    static TweenManager& Current();
    // The pool if the current context has one.
    static TweenManager* Find();

    // A live, playing, top-level record with the project's default ease.
    TweenRecord& Create(ValueKind kind, float duration);
    TweenRecord* Resolve(std::uint32_t slot, std::uint32_t generation, std::uint32_t epoch);
    TweenRecord& At(std::uint32_t slot) { return m_records[slot]; }
    template <class Handle> Handle HandleOf(const TweenRecord& record) const {
        return Handle(record.Extras().slot, record.generation, m_epoch);
    }

    // Handles go inactive at once; OnKill runs, then nested tweens are retired the same way.
    void Retire(TweenRecord& record);
    void Nest(TweenRecord& child, const TweenRecord& sequence);

    // Calls action on each live top-level tween that existed when the call began.
    template <class Action> void ForEachTopLevel(Action action) {
        const std::size_t count = m_active.size();
        for (std::size_t i = 0; i < count; ++i) {
            TweenRecord& record = m_records[m_active[i]];
            if (record.alive && !record.IsNested()) action(record);
        }
    }
    std::size_t LiveCount() const;

    // The top-level records in creation order; the list may grow (never shrink) during a pass.
    std::size_t ActiveCount() const { return m_active.size(); }
    TweenRecord& ActiveAt(std::size_t index) { return m_records[m_active[index]]; }

    // Every facility call that can run callbacks holds one, so recycling waits for the outermost.
    class Scope {
    public:
        explicit Scope(TweenManager& manager) : m_manager(manager) { ++m_manager.m_depth; }
        ~Scope() {
            if (--m_manager.m_depth == 0) m_manager.Flush();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenManager& m_manager;
    };

private:
    void AdvanceFrame();
    void Flush();

    TweenRecordStore m_records;
    std::vector<std::uint32_t> m_free;
    std::vector<std::uint32_t> m_active; // top-level records in creation order
    std::vector<std::uint32_t> m_retired;
    bool m_activeStale = false; // m_active holds dead or nested records
    int m_depth = 0;
    std::uint32_t m_epoch;
};

} // namespace Fernix::Platform::TweenDetail

/*
 * Owns the life cycle of pooled tweens: a slot is taken from the free list or added, listed as
 * active, stepped each frame, retired, and finally reset and freed. Retiring only marks and queues
 * a record. The reset waits in Flush until the outermost Scope closes, so references held further
 * up the call stack stay usable.
 */
#include "platform/tween/TweenManager.h"

#include "platform/context/Context.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/loop/Time.h"
#include "platform/tween/TweenSettings.h"
#include "platform/tween/TweenTimeline.h"

#include <atomic>

namespace Fernix::Platform::TweenDetail {

namespace {

// Distinguishes the pools of successive contexts, so an old handle never finds a new tween.
std::uint32_t NextEpoch() {
    static std::atomic<std::uint32_t> counter{0};
    return ++counter;
}

} // namespace

TweenManager::TweenManager() : m_epoch(NextEpoch()) {
    PlayerLoop::AddHook(LoopPhase::AfterUpdate, [this] { AdvanceFrame(); });
}

TweenManager& TweenManager::Current() {
    return Context::Current().State<TweenManager>();
}

TweenManager* TweenManager::Find() {
    return Context::HasCurrent() ? Context::Current().FindState<TweenManager>() : nullptr;
}

TweenRecord& TweenManager::Create(ValueKind kind, float duration) {
    std::uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = m_records.Size();
        m_records.Add();
    }
    TweenRecord& record = m_records[slot];
    const TweenDefaults& defaults = TweenSettings::Defaults();
    record.ease = defaults.ease;
    record.Extras().overshootOrAmplitude = defaults.overshootOrAmplitude;
    record.Extras().period = defaults.period;
    record.kind = kind;
    record.duration = duration;
    // Zero stands in for a zero duration to avoid the division; RenderValue then takes progress as
    // 1 without using it.
    record.inverseDuration = duration > 0.0f ? 1.0f / duration : 0.0f;
    record.alive = true;
    record.playing = true;
    // StepAll fixes its count before it starts, so a tween made by a callback during a pass first
    // moves in the next one.
    m_active.push_back(slot);
    return record;
}

TweenRecord* TweenManager::Resolve(std::uint32_t slot, std::uint32_t generation, std::uint32_t epoch) {
    if (epoch != m_epoch || slot >= m_records.Size()) return nullptr;
    TweenRecord& record = m_records[slot];
    return record.alive && record.generation == generation ? &record : nullptr;
}

void TweenManager::Retire(TweenRecord& record) {
    if (!record.alive) return;
    Scope scope(*this);
    record.alive = false;
    record.playing = false;
    // Bumped before OnKill runs, so handles are already inactive inside the callback, and an old
    // handle still fails once the slot is reused.
    ++record.generation;
    m_retired.push_back(record.Extras().slot);
    if (!record.IsNested()) m_activeStale = true;
    Timeline::Raise(record, &TweenExtras::onKill);
    for (const SequenceItem& item : record.Extras().items)
        if (item.child != kNoSlot) Retire(m_records[item.child]);
}

void TweenManager::Nest(TweenRecord& child, const TweenRecord& sequence) {
    child.parent = sequence.Extras().slot;
    // The child stays listed until a later Flush; until then, passes skip it by testing IsNested.
    m_activeStale = true;
}

std::size_t TweenManager::LiveCount() const {
    std::size_t count = 0;
    for (std::uint32_t slot = 0; slot < m_records.Size(); ++slot)
        count += m_records[slot].alive ? 1 : 0;
    return count;
}

void TweenManager::AdvanceFrame() {
    if (m_active.empty()) return;
    Scope scope(*this);
    Timeline::StepAll(*this, Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void TweenManager::Flush() {
    // Resetting a record destroys its callbacks, whose captures may call back into the facility.
    ++m_depth;
    // The raised depth keeps scopes opened by those captures from entering Flush again, and the
    // loop picks up whatever they retire. Stale active entries go first: a slot reused while its
    // old entry remained would be listed twice and stepped twice a frame.
    while (m_activeStale || !m_retired.empty()) {
        if (m_activeStale) {
            m_activeStale = false;
            std::erase_if(m_active, [this](std::uint32_t slot) {
                const TweenRecord& record = m_records[slot];
                return !record.alive || record.IsNested();
            });
            continue;
        }
        const std::uint32_t slot = m_retired.back();
        m_retired.pop_back();
        m_records[slot].Reset();
        // Freed only after the reset, so a tween made by a dying capture cannot take this slot
        // midway.
        m_free.push_back(slot);
    }
    --m_depth;
}

} // namespace Fernix::Platform::TweenDetail

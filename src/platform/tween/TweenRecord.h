#pragma once
// One tween as the facility keeps it, in two parts: the record, two cache lines packed beside the
// other records with what a frame reads, and its extras (callbacks, settings read when it starts, a
// sequence's timeline of nested tweens and callbacks), kept apart so that most frames never load
// them. Thousands of tweens a frame then cost what their records cost to fetch.

#include "platform/curves/Ease.h"
#include "platform/objects/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenValue.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Fernix::Platform::TweenDetail {

inline constexpr std::uint32_t kNoSlot = std::numeric_limits<std::uint32_t>::max();

// A step of a sequence: a nested tween, or a callback when child is kNoSlot.
struct SequenceItem {
    float time = 0.0f; // where it starts on the sequence's timeline
    float span = 0.0f; // its length, loops included
    std::uint32_t child = kNoSlot;
    std::size_t callback = 0; // index into TweenExtras::itemCallbacks
};

// A frame reads these only for what needs them: a bound target, a transform channel, the end value
// on the last frame and for rotations and punches, the shape of back and elastic eases.
struct TweenExtras {
    Ref<Object> target;
    TransformAccess transform; // when the record's usesTransform
    ValueGoal goal;
    float overshootOrAmplitude = kDefaultEaseOvershoot; // of back and elastic eases
    float period = 0.0f;                                // of elastic eases
    ValueGetter get;
    std::optional<int> id;
    std::uint32_t slot = kNoSlot;
    bool autoKill = true;
    bool relative = false;
    bool resolved = false;   // values fixed early by From
    bool atLoopStart = true; // a sequence's callbacks at time 0 are still due

    TweenCallback onStart, onPlay, onUpdate, onComplete, onPause, onKill;

    std::vector<SequenceItem> items; // ordered by time, ties in insertion order
    std::vector<TweenCallback> itemCallbacks;
    float lastInsertTime = 0.0f;

    // Back to fresh extras for the same slot, keeping the storage of the lists.
    void Reset() {
        std::vector<SequenceItem> keptItems = std::move(items);
        std::vector<TweenCallback> keptCallbacks = std::move(itemCallbacks);
        keptItems.clear();
        keptCallbacks.clear();
        const std::uint32_t keptSlot = slot;
        *this = TweenExtras{};
        items = std::move(keptItems);
        itemCallbacks = std::move(keptCallbacks);
        slot = keptSlot;
    }
};

class TweenRecordStore;

// Two cache lines: timing and flags, then the values and the setter.
struct alignas(64) TweenRecord {
    // Timing: position runs over every loop, delay excluded.
    double position = 0.0;
    double delayElapsed = 0.0;

private:
    friend class TweenRecordStore;
    TweenExtras* m_extras = nullptr; // beside the record in the store's block; kept by Reset

public:
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1; // -1: endless
    std::uint32_t generation = 0;
    std::uint32_t parent = kNoSlot; // the sequence it is nested in
    // A sequence between its steps: only this nested tween, placed at steadyItemTime, moves
    // until the timeline reaches steadyUntil, so a frame can drive it alone. kNoSlot when unknown.
    std::uint32_t steadyChild = kNoSlot;
    float steadyItemTime = 0.0f;
    float steadyUntil = 0.0f;
    float inverseDuration = 0.0f; // of a value tween, which turns time into progress every frame
    Ease ease = Ease::OutQuad;
    LoopType loopType : 2 = LoopType::Restart;
    ValueKind kind : 4 = ValueKind::None;
    bool alive : 1 = false;
    bool playing : 1 = false;
    bool backwards : 1 = false;
    bool started : 1 = false;  // start values captured, OnStart raised
    bool complete : 1 = false; // at the end of its last loop
    bool isSequence : 1 = false;
    bool targetBound : 1 = false;
    bool ignoreTimeScale : 1 = false;
    bool hasOnUpdate : 1 = false;   // an update callback was given (it may have been cleared since)
    bool usesTransform : 1 = false; // the value lives in a transform channel, not behind set

    ValueState values;
    ValueSetter set;

    TweenExtras& Extras() { return *m_extras; }
    const TweenExtras& Extras() const { return *m_extras; }

    bool IsNested() const { return parent != kNoSlot; }
    bool IsEndless() const { return loops < 0; }
    double TotalDuration() const {
        return IsEndless() ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
    }
    // False once the target it is bound to, or the transform it writes to, is gone.
    bool TargetAvailable() const {
        return (!targetBound || m_extras->target) && (!usesTransform || m_extras->transform.transform);
    }
    PackedValue ReadValue() const { return usesTransform ? m_extras->transform.Read() : m_extras->get(); }
    void WriteValue(const PackedValue& value) const {
        if (usesTransform)
            m_extras->transform.Write(value);
        else
            set(value);
    }

    // Back to a fresh record in the same slot, keeping its extras' storage.
    void Reset() {
        TweenExtras& extras = *m_extras;
        const std::uint32_t keptGeneration = generation;
        *this = TweenRecord{};
        m_extras = &extras;
        generation = keptGeneration;
        extras.Reset();
    }
};

static_assert(sizeof(TweenRecord) == 2 * 64, "a record is two cache lines");
static_assert(static_cast<int>(ValueKind::Punch) < 16 && static_cast<int>(LoopType::Incremental) < 4,
              "the kind and loop type fit their bits");

} // namespace Fernix::Platform::TweenDetail

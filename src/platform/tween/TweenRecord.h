#pragma once
// One tween as the facility keeps it: timing, value, target and callbacks in a pooled record.
// Sequences use the same record and add their timeline of nested tweens and callbacks.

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
    std::size_t callback = 0; // index into TweenRecord::itemCallbacks
};

// What a frame reads comes first and packed: timing in the first cache line, the values and the
// update callback in the second, the ease's shape and the accessor's setter in the third.
struct alignas(64) TweenRecord {
    // Timing: position runs over every loop, delay excluded.
    double position = 0.0;
    double delayElapsed = 0.0;
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1; // -1: endless
    std::uint32_t generation = 0;
    std::uint32_t parent = kNoSlot; // the sequence it is nested in
    LoopType loopType = LoopType::Restart;
    ValueKind kind = ValueKind::None;
    Ease ease = Ease::OutQuad;
    bool alive = false;
    bool playing = false;
    bool backwards = false;
    bool started = false;  // start values captured, OnStart raised
    bool complete = false; // at the end of its last loop
    bool isSequence = false;
    bool targetBound = false;
    bool ignoreTimeScale = false;
    // A sequence between its steps: only this nested tween, placed at steadyItemTime, moves
    // until the timeline reaches steadyUntil, so a frame can drive it alone. kNoSlot when unknown.
    std::uint32_t steadyChild = kNoSlot;
    float steadyItemTime = 0.0f;
    float steadyUntil = 0.0f;
    float inverseDuration = 0.0f; // of a value tween, which turns time into progress every frame

    ValueState values;
    TweenCallback onUpdate;
    // The ease's shape and the accessor's setter share the third line.
    float overshootOrAmplitude = kDefaultEaseOvershoot;
    float period = 0.0f;
    ValueAccessor accessor;
    ValueGoal goal;
    Ref<Object> target;

    bool autoKill = true;
    bool relative = false;
    bool resolved = false;   // values fixed early by From
    bool atLoopStart = true; // a sequence's callbacks at time 0 are still due
    std::uint32_t slot = kNoSlot;
    std::optional<int> id;

    TweenCallback onStart, onPlay, onComplete, onPause, onKill;

    std::vector<SequenceItem> items; // ordered by time, ties in insertion order
    std::vector<TweenCallback> itemCallbacks;
    float lastInsertTime = 0.0f;

    bool IsNested() const { return parent != kNoSlot; }
    bool IsEndless() const { return loops < 0; }
    double TotalDuration() const {
        return IsEndless() ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
    }
    bool TargetAvailable() const { return (!targetBound || target) && accessor.Available(); }

    // Back to a fresh record in the same slot, keeping the storage of its lists.
    void Reset() {
        std::vector<SequenceItem> keptItems = std::move(items);
        std::vector<TweenCallback> keptCallbacks = std::move(itemCallbacks);
        keptItems.clear();
        keptCallbacks.clear();
        const std::uint32_t keptSlot = slot, keptGeneration = generation;
        *this = TweenRecord{};
        items = std::move(keptItems);
        itemCallbacks = std::move(keptCallbacks);
        slot = keptSlot;
        generation = keptGeneration;
    }
};

} // namespace Fernix::Platform::TweenDetail

#include "platform/tween/TweenTimeline.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Fernix::Platform::TweenDetail::Timeline {

namespace {

inline LoopPoint Locate(const TweenRecord& record, double position) {
    if (record.loops == 1) return {0, static_cast<float>(position)};
    // Avoids dividing by zero.
    if (record.duration <= 0.0f) return {record.IsEndless() ? 0 : record.loops - 1, 0.0f};
    const double duration = record.duration;
    const double loop = std::floor(position / duration);
    // The very end belongs to the last loop. With duration 2 and 3 loops, position 4 is loop 2 at
    // 0, but position 6 is loop 2 at 2 rather than loop 3 at 0.
    if (!record.IsEndless() && loop >= record.loops) return {record.loops - 1, record.duration};
    // An endless tween's loop number could outgrow int, and converting it then would be undefined.
    const double capped = std::min(loop, static_cast<double>(std::numeric_limits<int>::max()));
    const float local = static_cast<float>(position - capped * duration);
    return {static_cast<int>(capped), std::clamp(local, 0.0f, record.duration)};
}

constexpr std::size_t kPrefetchDistance = 8;
// Fewer top-level tweens than this stay in the cache from one frame to the next.
constexpr std::size_t kPrefetchFrom = 1024;

// Asks for the cache lines of a record from `first` on: timing; values and setter. Inlined, since
// the compiler drops a call to a function that does nothing but prefetch.
[[gnu::always_inline]] inline void Prefetch(const TweenRecord& record, std::size_t first) {
    const char* bytes = reinterpret_cast<const char*>(&record);
    for (std::size_t line = first; line < sizeof(TweenRecord) / 64; ++line)
        __builtin_prefetch(bytes + line * 64);
}

// Once a record's timing line has come: the rest of what its frame reads. A steady sequence reads
// its running tween, but no values of its own.
[[gnu::always_inline]] inline void PrefetchRest(TweenManager& manager, const TweenRecord& record) {
    if (record.steadyChild == kNoSlot) return Prefetch(record, 1);
    Prefetch(manager.At(record.steadyChild), 0);
}

// False once the record has been killed, even if its slot holds a new tween by then, because
// Retire raises the generation.
bool Same(const TweenRecord& record, std::uint32_t generation) {
    return record.alive && record.generation == generation;
}

// A tween whose target is gone cannot go on, and neither can the sequences that hold it.
void LoseTarget(TweenManager& manager, TweenRecord& record) {
    TweenRecord* root = &record;
    while (root->IsNested())
        root = &manager.At(root->parent);
    // Retiring the root also retires everything nested below it.
    manager.Retire(*root);
}

bool Start(TweenRecord& record) {
    const std::uint32_t generation = record.generation;
    record.started = true;
    if (record.kind != ValueKind::None && !record.Extras().resolved) ResolveNow(record, false);
    Raise(record, &TweenExtras::onStart);
    if (!Same(record, generation)) return false;
    Raise(record, &TweenExtras::onPlay);
    return Same(record, generation);
}

// Only back and elastic eases have a shape; the others ignore it, so its line is left unread.
float Eased(const TweenRecord& record, float t) {
    switch (record.ease) {
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        return Evaluate(record.ease, t, record.Extras().overshootOrAmplitude, record.Extras().period);
    default:
        return Evaluate(record.ease, t);
    }
}

void RenderValue(TweenRecord& record) {
    if (record.kind == ValueKind::None) return;
    const LoopPoint point = Locate(record, record.position);
    float t = point.local < record.duration ? point.local * record.inverseDuration : 1.0f;
    if (record.loopType == LoopType::Yoyo && point.loop % 2 == 1) t = 1.0f - t;
    const int loopOffset = record.loopType == LoopType::Incremental ? point.loop : 0;
    record.WriteValue(
        EvaluateValue(record.kind, record.values, record.Extras().goal, Eased(record, t), loopOffset));
}

bool RenderSequence(TweenManager& manager, TweenRecord& sequence, double from, double to, bool forward);

// Puts the tween at `to` along its loops and shows it there; false if it died on the way.
bool MoveTo(TweenManager& manager, TweenRecord& record, double to, bool forward) {
    const std::uint32_t generation = record.generation;
    if (!record.TargetAvailable()) {
        LoseTarget(manager, record);
        return false;
    }
    if (!record.started && !Start(record)) return false;
    const double total = record.TotalDuration();
    to = std::clamp(to, 0.0, total);
    const double from = record.position;
    record.position = to;
    if (to < total) record.complete = false;
    if (record.isSequence) {
        if (!RenderSequence(manager, record, from, to, forward)) return false;
    } else {
        RenderValue(record);
    }
    if (!Same(record, generation)) return false;
    RaiseUpdate(record);
    return Same(record, generation);
}

void ReachEnd(TweenManager& manager, TweenRecord& record) {
    const std::uint32_t generation = record.generation;
    record.complete = true;
    Raise(record, &TweenExtras::onComplete);
    if (!Same(record, generation) || record.IsNested()) return;
    if (record.Extras().autoKill)
        manager.Retire(record);
    else
        SetPlaying(manager, record, false);
}

// A nested tween follows its sequence's play head; true while it is still alive.
bool DriveChild(TweenManager& manager, TweenRecord& child, double local, bool forward) {
    if (!MoveTo(manager, child, std::clamp(local, 0.0, child.TotalDuration()), forward)) return false;
    // MoveTo clears the flag only below the total, which a zero-length child never is. Clearing it
    // here lets the next forward pass run that child again.
    if (!forward)
        child.complete = false;
    else if (child.position >= child.TotalDuration())
        ReachEnd(manager, child);
    return child.alive;
}

// Moves every item of one loop of a sequence from local time `from` to `to`. Going forwards,
// callbacks fire as the play head passes them (those at the very start once per loop).
bool DriveItems(TweenManager& manager, TweenRecord& sequence, float from, float to, bool forward,
                bool fireCallbacks) {
    const std::uint32_t generation = sequence.generation;
    TweenExtras& extras = sequence.Extras();
    const std::vector<SequenceItem>& items = extras.items;
    if (forward) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const SequenceItem item = items[i];
            if (item.time > to) break;
            if (item.child == kNoSlot) {
                const bool due = item.time > from || (item.time == from && extras.atLoopStart);
                const TweenCallback& callback = extras.itemCallbacks[item.callback];
                if (fireCallbacks && due && callback) callback();
            } else if (TweenRecord& child = manager.At(item.child); !child.complete) {
                DriveChild(manager, child, to - item.time, true);
            }
            if (!Same(sequence, generation)) return false;
        }
        extras.atLoopStart = false;
        return true;
    }
    for (std::size_t i = items.size(); i-- > 0;) {
        const SequenceItem item = items[i];
        const float local = to - item.time;
        if (item.child == kNoSlot || local > item.span || (local == item.span && item.span > 0.0f)) continue;
        TweenRecord& child = manager.At(item.child);
        const double target = std::max(local, 0.0f);
        if (!child.started || (child.position <= target && !child.complete)) continue;
        DriveChild(manager, child, target, false);
        if (!Same(sequence, generation)) return false;
    }
    if (to <= 0.0f) extras.atLoopStart = true;
    return true;
}

// One loop's stretch of the play head; a yoyo's odd loops run the timeline mirrored.
bool DriveLoop(TweenManager& manager, TweenRecord& sequence, int loop, float from, float to, bool forward) {
    // With duration 4, going from 1 to 1.5 in loop 1 of a yoyo drives the items backwards from 3
    // to 2.5. The sequence's callbacks stay silent on such mirrored stretches.
    const bool mirrored = sequence.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float d = sequence.duration;
    const bool localForward = forward != mirrored;
    return DriveItems(manager, sequence, mirrored ? d - from : from, mirrored ? d - to : to, localForward,
                      forward && localForward);
}

// Restarting loops jump between the ends of the timeline; nested tweens jump with them.
bool CrossLoopBoundary(TweenManager& manager, TweenRecord& sequence, bool forward) {
    // A yoyo turns around where it is, so there is no jump. Incremental sequences jump just like
    // restarting ones.
    if (sequence.loopType == LoopType::Yoyo) return true;
    const float d = sequence.duration;
    // The jump back re-arms the children and the callbacks at time 0 for the next loop; the
    // opposite jump puts children at their ends so the previous loop can be played back. Neither
    // fires the sequence's own callbacks.
    return forward ? DriveItems(manager, sequence, d, 0.0f, false, false)
                   : DriveItems(manager, sequence, 0.0f, d, true, false);
}

// After a forward pass of a one-loop sequence at local time `to`: whether exactly one nested value
// tween is under way and nothing else is due before the next item, which makes the sequence steady.
void FindSteadyChild(TweenManager& manager, TweenRecord& sequence, float to) {
    std::uint32_t running = kNoSlot;
    float runningTime = 0.0f;
    float next = std::numeric_limits<float>::infinity();
    for (const SequenceItem& item : sequence.Extras().items) {
        if (item.time > to) {
            next = item.time;
            break;
        }
        if (item.child == kNoSlot || manager.At(item.child).complete) continue;
        if (running != kNoSlot) return; // tweens side by side
        running = item.child;
        runningTime = item.time;
    }
    if (running == kNoSlot || !manager.At(running).started || manager.At(running).isSequence) return;
    sequence.steadyChild = running;
    sequence.steadyItemTime = runningTime;
    sequence.steadyUntil = next;
}

bool RenderSequence(TweenManager& manager, TweenRecord& sequence, double from, double to, bool forward) {
    sequence.steadyChild = kNoSlot;
    if (sequence.duration <= 0.0f) {
        // Everything sits at time 0: each forward pass runs all of it again.
        if (!DriveItems(manager, sequence, 0.0f, 0.0f, false, false)) return false;
        return !forward || DriveItems(manager, sequence, 0.0f, 0.0f, true, true);
    }
    const LoopPoint a = Locate(sequence, from), b = Locate(sequence, to);
    const float d = sequence.duration;
    if (forward) {
        for (int loop = a.loop; loop <= b.loop; ++loop) {
            if (loop > a.loop && !CrossLoopBoundary(manager, sequence, true)) return false;
            const float start = loop == a.loop ? a.local : 0.0f;
            const float end = loop == b.loop ? b.local : d;
            if (!DriveLoop(manager, sequence, loop, start, end, true)) return false;
        }
        if (sequence.loops == 1) FindSteadyChild(manager, sequence, b.local);
        return true;
    }
    for (int loop = a.loop; loop >= b.loop; --loop) {
        if (loop < a.loop && !CrossLoopBoundary(manager, sequence, false)) return false;
        const float start = loop == a.loop ? a.local : d;
        const float end = loop == b.loop ? b.local : 0.0f;
        if (!DriveLoop(manager, sequence, loop, start, end, false)) return false;
    }
    return true;
}

// After a step in its play direction: the end completes, the start (going backwards) pauses.
void CheckEnds(TweenManager& manager, TweenRecord& record) {
    if (record.backwards) {
        // Running back to the start only pauses the tween; autoKill applies at the far end alone.
        if (record.position <= 0.0) SetPlaying(manager, record, false);
    } else if (record.position >= record.TotalDuration()) {
        ReachEnd(manager, record);
    }
}

// The steady sequence's running tween if moving the play head forwards to `to` only moves that
// tween, inside its timeline, to `childTo`: the same values the full pass would compute.
TweenRecord* SteadyChild(TweenManager& manager, const TweenRecord& sequence, double to, double& childTo) {
    if (sequence.steadyChild == kNoSlot || !(to < sequence.TotalDuration())) return nullptr;
    const float local = static_cast<float>(to);
    if (!(local < sequence.steadyUntil)) return nullptr;
    TweenRecord& child = manager.At(sequence.steadyChild);
    if (!child.alive || child.complete || !child.IsNested() || &manager.At(child.parent) != &sequence ||
        !child.TargetAvailable())
        return nullptr;
    const double total = child.TotalDuration();
    childTo = std::clamp(static_cast<double>(local - sequence.steadyItemTime), 0.0, total);
    return childTo < total ? &child : nullptr;
}

// What MoveTo does for a steady sequence, without walking its timeline.
bool MoveSteadily(TweenRecord& sequence, TweenRecord& child, double to, double childTo) {
    const std::uint32_t generation = sequence.generation, childGeneration = child.generation;
    sequence.position = to;
    child.position = childTo;
    RenderValue(child);
    if (Same(child, childGeneration)) RaiseUpdate(child);
    if (!Same(sequence, generation)) return false;
    RaiseUpdate(sequence);
    return Same(sequence, generation);
}

void Step(TweenManager& manager, TweenRecord& record, float deltaTime) {
    if (deltaTime <= 0.0f) return;
    double step = deltaTime;
    if (!record.backwards && record.delayElapsed < record.delay) {
        record.delayElapsed += step;
        if (record.delayElapsed < record.delay) return;
        step = record.delayElapsed - record.delay;
        record.delayElapsed = record.delay;
    }
    const double to = record.position + (record.backwards ? -step : step);
    if (!record.backwards && record.started && !record.isSequence && to < record.TotalDuration() &&
        record.TargetAvailable()) {
        // Most frames: forwards inside the timeline, where nothing starts or ends.
        record.position = to;
        RenderValue(record);
        if (record.alive) RaiseUpdate(record);
        return;
    }
    double childTo = 0.0;
    if (TweenRecord* child = !record.backwards && record.started && record.isSequence &&
                                     (!record.targetBound || record.Extras().target)
                                 ? SteadyChild(manager, record, to, childTo)
                                 : nullptr) {
        if (MoveSteadily(record, *child, to, childTo)) CheckEnds(manager, record);
        return;
    }
    if (!MoveTo(manager, record, to, !record.backwards)) return;
    CheckEnds(manager, record);
}

} // namespace

void RaiseSet(TweenRecord& record, TweenCallback TweenExtras::*callback) {
    // Moved out while it runs, so that it may replace itself without destroying the running call.
    struct Restore {
        TweenRecord& record;
        TweenCallback TweenExtras::*callback;
        std::uint32_t generation;
        TweenCallback running;
        ~Restore() {
            TweenCallback& held = record.Extras().*callback;
            if (Same(record, generation) && !held) held = std::move(running);
        }
    } guard{record, callback, record.generation, std::move(record.Extras().*callback)};
    record.Extras().*callback = nullptr;
    guard.running();
}

void ResolveNow(TweenRecord& record, bool from) {
    TweenExtras& extras = record.Extras();
    const TransformAccess& access = extras.transform;
    const ResolveOptions options{
        extras.relative, from, record.usesTransform ? access.componentMask : kAllComponents,
        record.usesTransform ? static_cast<const Transform*>(access.transform.Get()) : nullptr};
    ResolveValues(record.kind, record.values, extras.goal, record.ReadValue(), options);
    extras.resolved = true;
}

void StepAll(TweenManager& manager, float scaledDeltaTime, float unscaledDeltaTime) {
    const std::size_t count = manager.ActiveCount();
    const bool prefetch = count >= kPrefetchFrom;
    for (std::size_t i = 0; i < count; ++i) {
        // Records lie far apart; ask for the next ones early, and then for what they lead to.
        if (prefetch && i + 2 * kPrefetchDistance < count)
            __builtin_prefetch(&manager.ActiveAt(i + 2 * kPrefetchDistance));
        if (prefetch && i + kPrefetchDistance < count)
            PrefetchRest(manager, manager.ActiveAt(i + kPrefetchDistance));
        TweenRecord& record = manager.ActiveAt(i);
        if (record.alive && record.playing && !record.IsNested())
            Step(manager, record, record.ignoreTimeScale ? unscaledDeltaTime : scaledDeltaTime);
    }
}

void Kill(TweenManager& manager, TweenRecord& record, bool complete) {
    const std::uint32_t generation = record.generation;
    if (complete) Complete(manager, record);
    // Completing may already have retired the tween through autoKill or a callback.
    if (Same(record, generation)) manager.Retire(record);
}

void Complete(TweenManager& manager, TweenRecord& record) {
    // Endless loops have no end to jump to, and a tween already complete must not raise onComplete
    // twice.
    if (record.IsEndless() || record.complete) return;
    record.delayElapsed = record.delay;
    if (MoveTo(manager, record, record.TotalDuration(), true)) ReachEnd(manager, record);
}

void Rewind(TweenManager& manager, TweenRecord& record, bool includeDelay) {
    record.delayElapsed = includeDelay ? 0.0 : record.delay;
    // An unstarted tween is not moved, since that would capture its values and raise OnStart.
    if (record.started && !MoveTo(manager, record, 0.0, false)) return;
    // Needed for a zero duration, where moving to 0 does not clear the flag.
    record.complete = false;
    SetPlaying(manager, record, false);
}

void Restart(TweenManager& manager, TweenRecord& record, bool includeDelay) {
    record.delayElapsed = includeDelay ? 0.0 : record.delay;
    record.backwards = false;
    if (record.started && !MoveTo(manager, record, 0.0, false)) return;
    record.complete = false;
    // Has no effect on a tween that is already playing, so restarting it midway raises no OnPlay.
    SetPlaying(manager, record, true);
}

void SetPlaying(TweenManager&, TweenRecord& record, bool playing) {
    if (record.playing == playing) return;
    record.playing = playing;
    if (!playing)
        Raise(record, &TweenExtras::onPause);
    else if (record.started)
        Raise(record, &TweenExtras::onPlay);
}

void Play(TweenManager& manager, TweenRecord& record) {
    // A complete tween can leave its end only backwards.
    if (record.backwards || !record.complete) SetPlaying(manager, record, true);
}

void SmoothRewind(TweenManager& manager, TweenRecord& record) {
    if (!record.started) {
        record.delayElapsed = record.delay;
        return SetPlaying(manager, record, false);
    }
    // Later loops look the same as a point of the first; incremental ones do not, and play all back.
    if (record.loopType != LoopType::Incremental && record.duration > 0.0f &&
        record.position > record.duration) {
        // For a yoyo with duration 2, position 2.5 is loop 1 at 0.5, which shows the same value as
        // 1.5 in the first loop, so it moves there and plays back from that point.
        const LoopPoint point = PointAt(record, record.position);
        const bool mirrored = record.loopType == LoopType::Yoyo && point.loop % 2 == 1;
        if (!MoveTo(manager, record, mirrored ? record.duration - point.local : point.local, false)) return;
    }
    record.backwards = true;
    SetPlaying(manager, record, true);
}

void Goto(TweenManager& manager, TweenRecord& record, double position, bool andPlay) {
    const std::uint32_t generation = record.generation;
    record.delayElapsed = record.delay;
    // The direction decides whether a sequence fires the callbacks it passes: it does so only when
    // moving forwards.
    if (!MoveTo(manager, record, position, position >= record.position)) return;
    if (record.position >= record.TotalDuration()) ReachEnd(manager, record);
    // After the end was reached the tween is either retired or already paused, so andPlay no
    // longer counts.
    if (Same(record, generation) && !record.complete) SetPlaying(manager, record, andPlay);
}

LoopPoint PointAt(const TweenRecord& record, double position) {
    return Locate(record, position);
}

} // namespace Fernix::Platform::TweenDetail::Timeline

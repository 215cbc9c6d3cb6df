/*
 * Creates tween records and applies bulk controls to them. The factories take the current manager,
 * create a record, fill in its fields and return a handle to it. The bulk controls pair a match
 * with a Timeline action and pass both to ForEachMatching, which visits top-level tweens; those
 * nested in a sequence are neither matched nor counted on their own.
 */
#include "platform/tween/Tweens.h"

#include "platform/tween/TweenArguments.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenTimeline.h"

namespace Fernix::Platform {

using TweenDetail::PackedValue;
using TweenDetail::TweenManager;
using TweenDetail::TweenRecord;
using TweenDetail::ValueKind;
namespace Timeline = TweenDetail::Timeline;

namespace {

// Runs action on every top-level tween that matches; returns how many it ran on.
template <class Match, class Action> int ForEachMatching(Match match, Action action) {
    TweenManager* manager = TweenManager::Find();
    if (!manager) return 0;
    TweenManager::Scope scope(*manager);
    int count = 0;
    manager->ForEachTopLevel([&](TweenRecord& record) {
        if (!match(record)) return;
        // Counted before the action, which may kill the record. The number is of matches, not of
        // changes: pausing an already paused tween still counts.
        ++count;
        action(*manager, record);
    });
    return count;
}

// Holds `target` by reference, so the predicate must not outlive it. Testing targetBound first
// spares loading the extras of unbound tweens.
auto BoundTo(const Object& target) {
    return [&target](const TweenRecord& record) {
        return record.targetBound && record.Extras().target.Get() == &target;
    };
}

TweenRecord& NewValueRecord(TweenManager& manager, ValueKind kind, const PackedValue& endValue,
                            float duration, const PackedValue& parameters) {
    TweenDetail::RequireSeconds(duration, "A tween duration");
    TweenRecord& record = manager.Create(kind, duration);
    // The end is stored as the caller gave it; ResolveValues later replaces it for most kinds.
    record.Extras().goal = {endValue, parameters};
    return record;
}

} // namespace

Tween TweenDetail::MakeValueTween(ValueKind kind, ValueGetter getter, ValueSetter setter,
                                  const PackedValue& endValue, float duration) {
    TweenManager& manager = TweenManager::Current();
    TweenRecord& record = NewValueRecord(manager, kind, endValue, duration, {});
    record.set = std::move(setter);
    record.Extras().get = std::move(getter);
    return manager.HandleOf<Tween>(record);
}

Tween TweenDetail::MakeTransformTween(ValueKind kind, TransformAccess access, const PackedValue& endValue,
                                      float duration, const PackedValue& parameters) {
    TweenManager& manager = TweenManager::Current();
    TweenRecord& record = NewValueRecord(manager, kind, endValue, duration, parameters);
    record.usesTransform = true;
    record.targetBound = true;
    // Copied before `access` is moved from on the next line; the other order would read a
    // moved-from reference. With targetBound set, the calls that take a target can find this
    // tween.
    record.Extras().target = access.transform;
    record.Extras().transform = std::move(access);
    return manager.HandleOf<Tween>(record);
}

// The delay is the duration of a tween without a value: a delay of 2 makes a 2-second tween whose
// completion raises the callback.
Tween Tweens::DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
    TweenDetail::RequireSeconds(seconds, "A delayed call's delay");
    TweenManager& manager = TweenManager::Current();
    TweenRecord& record = manager.Create(ValueKind::None, seconds);
    record.Extras().onComplete = std::move(callback);
    record.ignoreTimeScale = ignoreTimeScale;
    return manager.HandleOf<Tween>(record);
}

Sequence Tweens::NewSequence() {
    TweenManager& manager = TweenManager::Current();
    // A new sequence has nothing nested yet, so its length starts at 0.
    TweenRecord& record = manager.Create(ValueKind::None, 0.0f);
    record.isSequence = true;
    return manager.HandleOf<Sequence>(record);
}

int Tweens::KillAll(bool complete) {
    return ForEachMatching([](const TweenRecord&) { return true; },
                           [complete](TweenManager& m, TweenRecord& r) { Timeline::Kill(m, r, complete); });
}

int Tweens::KillAll(const Object& target, bool complete) {
    return ForEachMatching(BoundTo(target),
                           [complete](TweenManager& m, TweenRecord& r) { Timeline::Kill(m, r, complete); });
}

int Tweens::KillById(int id, bool complete) {
    return ForEachMatching([id](const TweenRecord& record) { return record.Extras().id == id; },
                           [complete](TweenManager& m, TweenRecord& r) { Timeline::Kill(m, r, complete); });
}

int Tweens::CompleteAll(const Object& target) {
    return ForEachMatching(BoundTo(target),
                           [](TweenManager& m, TweenRecord& r) { Timeline::Complete(m, r); });
}

int Tweens::PauseAll(const Object& target) {
    return ForEachMatching(BoundTo(target),
                           [](TweenManager& m, TweenRecord& r) { Timeline::SetPlaying(m, r, false); });
}

int Tweens::PlayAll(const Object& target) {
    // Play rather than SetPlaying(true): a tween complete at its end with nowhere forward to go is
    // not resumed, though it still counts.
    return ForEachMatching(BoundTo(target), [](TweenManager& m, TweenRecord& r) { Timeline::Play(m, r); });
}

bool Tweens::IsTweening(const Object& target) {
    TweenManager* manager = TweenManager::Find();
    if (!manager) return false;
    bool found = false;
    // Paused tweens count too, since only the binding is tested. After a hit the || skips further
    // tests, though the walk goes on.
    manager->ForEachTopLevel([&](const TweenRecord& record) { found = found || BoundTo(target)(record); });
    return found;
}

int Tweens::ActiveCount() {
    const TweenManager* manager = TweenManager::Find();
    return manager ? static_cast<int>(manager->LiveCount()) : 0;
}

} // namespace Fernix::Platform

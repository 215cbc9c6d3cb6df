/*
 * Turns calls on a tween handle into changes to the pooled record it names. The record is looked
 * up afresh by slot, generation and epoch, so a setting on a dead handle changes nothing and still
 * returns the handle for chaining. Settings write into the record or its extras, where the
 * timeline code reads them later. Controls pass one gate that refuses nested tweens and holds a
 * manager scope while callbacks may run. Queries fall back to false, zero or null.
 */
#include "platform/tween/Tween.h"

#include "platform/log/Log.h"
#include "platform/tween/TweenArguments.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenTimeline.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Fernix::Platform {

using TweenDetail::TweenManager;
using TweenDetail::TweenRecord;
namespace Timeline = TweenDetail::Timeline;

namespace {

// Settings that shape the timeline are fixed once it runs or a sequence holds it.
void RequireUnstarted(const TweenRecord& record, const char* setting) {
    // Nesting counts as well as starting: a sequence item stores its child's span, loops included,
    // and a later change here would not reach it.
    if (record.started || record.IsNested())
        throw std::logic_error(fmt::format(
            "{} must be set before the tween starts and before it is put in a sequence", setting));
}

} // namespace

// A default handle carries epoch 0, while manager epochs count up from 1, so it resolves to null.
TweenRecord* Tween::Record() const {
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->Resolve(m_slot, m_generation, m_epoch) : nullptr;
}

template <class Action> void Tween::Control(Action action) {
    TweenManager* manager = TweenManager::Find();
    TweenRecord* record = manager ? manager->Resolve(m_slot, m_generation, m_epoch) : nullptr;
    if (!record) return;
    if (record->IsNested()) {
        Log::Warning("A tween inside a sequence is controlled by its sequence; the call was ignored");
        return;
    }
    // The action may run callbacks that kill this tween. The scope delays recycling until the
    // outermost call ends, so the record reference stays valid.
    TweenManager::Scope scope(*manager);
    action(*manager, *record);
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenRecord* record = Record()) {
        record->ease = ease;
        record->Extras().overshootOrAmplitude = overshootOrAmplitude;
        record->Extras().period = period;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Checked before the lookup, so a bad value throws even on a dead handle.
    TweenDetail::RequireSeconds(seconds, "A tween delay");
    if (TweenRecord* record = Record()) {
        RequireUnstarted(*record, "A delay");
        record->delay = seconds;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (count == 0 || count < -1)
        throw std::invalid_argument(
            fmt::format("A loop count must be -1 (endless) or at least 1, got {}", count));
    if (TweenRecord* record = Record()) {
        RequireUnstarted(*record, "Loops");
        record->loops = count;
        record->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (TweenRecord* record = Record()) record->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenRecord* record = Record()) record->Extras().autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (TweenRecord* record = Record()) {
        record->Extras().target = target;
        // The flag stays true when the object dies; TargetAvailable then fails and the timeline
        // retires the tween. Passing null clears it, so an unbound tween skips that check.
        record->targetBound = target != nullptr;
    }
    return *this;
}

Tween& Tween::SetId(int id) {
    if (TweenRecord* record = Record()) record->Extras().id = id;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenRecord* record = Record()) {
        RequireUnstarted(*record, "Relative");
        // From has already used the flag to compute the values, so a change now would not reach
        // them.
        if (record->Extras().resolved) throw std::logic_error("Relative must be set before From");
        record->Extras().relative = relative;
    }
    return *this;
}

Tween& Tween::From(bool relative) {
    TweenRecord* record = Record();
    if (!record) return *this;
    RequireUnstarted(*record, "From");
    if (!TweenDetail::SupportsFrom(record->kind) || record->Extras().resolved)
        throw std::logic_error("From applies once, to value tweens other than look-at and punch tweens");
    if (!record->TargetAvailable()) return *this;
    record->Extras().relative = record->Extras().relative || relative;
    // Reads the current value before the write below replaces it, and marks the values resolved so
    // that Start does not capture them again. The jump shows at once, even with a delay set.
    Timeline::ResolveNow(*record, true);
    record->WriteValue(record->values.start);
    return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
    if (TweenRecord* record = Record()) record->Extras().onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnPlay(TweenCallback callback) {
    if (TweenRecord* record = Record()) record->Extras().onPlay = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(TweenCallback callback) {
    if (TweenRecord* record = Record()) {
        // Must come before the move, which leaves the callback unspecified. Once true, the flag
        // stays true even if an empty callback replaces this one.
        record->hasOnUpdate = record->hasOnUpdate || callback;
        record->Extras().onUpdate = std::move(callback);
    }
    return *this;
}
Tween& Tween::OnComplete(TweenCallback callback) {
    if (TweenRecord* record = Record()) record->Extras().onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnPause(TweenCallback callback) {
    if (TweenRecord* record = Record()) record->Extras().onPause = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(TweenCallback callback) {
    if (TweenRecord* record = Record()) record->Extras().onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // With complete set, reaching the end may already retire the tween through auto-kill, so
    // Timeline::Kill compares the generation before retiring it.
    Control([complete](TweenManager& m, TweenRecord& r) { Timeline::Kill(m, r, complete); });
}
void Tween::Complete() {
    Control([](TweenManager& m, TweenRecord& r) { Timeline::Complete(m, r); });
}
void Tween::Rewind(bool includeDelay) {
    // Ends paused at position 0, whereas Restart plays forwards from there. Without includeDelay
    // the delay counts as already elapsed.
    Control([includeDelay](TweenManager& m, TweenRecord& r) { Timeline::Rewind(m, r, includeDelay); });
}
void Tween::Restart(bool includeDelay) {
    Control([includeDelay](TweenManager& m, TweenRecord& r) { Timeline::Restart(m, r, includeDelay); });
}
void Tween::Pause() {
    Control([](TweenManager& m, TweenRecord& r) { Timeline::SetPlaying(m, r, false); });
}
void Tween::Play() {
    Control([](TweenManager& m, TweenRecord& r) { Timeline::Play(m, r); });
}
void Tween::PlayBackwards() {
    Control([](TweenManager& m, TweenRecord& r) {
        r.backwards = true;
        Timeline::SetPlaying(m, r, true);
    });
}
void Tween::PlayForward() {
    Control([](TweenManager& m, TweenRecord& r) {
        // Must be cleared before Play, which lets a complete tween run only backwards; one resting
        // at its end stays there.
        r.backwards = false;
        Timeline::Play(m, r);
    });
}
void Tween::SmoothRewind() {
    Control([](TweenManager& m, TweenRecord& r) { Timeline::SmoothRewind(m, r); });
}
void Tween::Goto(float position, bool andPlay) {
    Control(
        [position, andPlay](TweenManager& m, TweenRecord& r) { Timeline::Goto(m, r, position, andPlay); });
}

bool Tween::IsActive() const {
    return Record() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenRecord* record = Record();
    return record && record->playing;
}

bool Tween::IsBackwards() const {
    const TweenRecord* record = Record();
    return record && record->backwards;
}

bool Tween::IsComplete() const {
    const TweenRecord* record = Record();
    return record && record->complete;
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenRecord* record = Record();
    if (!record) return 0.0f;
    // With a duration of 2, three loops and position 5, this gives 5 over all loops and 1 within
    // the current one.
    return includeLoops ? static_cast<float>(record->position)
                        : Timeline::PointAt(*record, record->position).local;
}

float Tween::Duration(bool includeLoops) const {
    const TweenRecord* record = Record();
    if (!record) return 0.0f;
    return includeLoops ? static_cast<float>(record->TotalDuration()) : record->duration;
}

int Tween::CompletedLoops() const {
    const TweenRecord* record = Record();
    if (!record) return 0;
    // PointAt keeps the end inside the last loop: at position 6 of three 2-second loops it gives
    // loop 2, and the complete flag makes the count 3.
    return record->complete ? record->loops : Timeline::PointAt(*record, record->position).loop;
}

Object* Tween::Target() const {
    const TweenRecord* record = Record();
    return record ? record->Extras().target.Get() : nullptr;
}

} // namespace Fernix::Platform

#pragma once
// Moving tweens along their timelines: the per-frame step, the controls, and the sequences that
// drive their nested tweens. Every function leaves the tween consistent if a callback kills it.

#include "platform/tween/TweenRecord.h"

namespace Fernix::Platform::TweenDetail {

class TweenManager;

namespace Timeline {

// Runs a set callback of the record; the callback may replace itself or kill the tween.
void RaiseSet(TweenRecord& record, TweenCallback TweenExtras::*callback);
inline void Raise(TweenRecord& record, TweenCallback TweenExtras::*callback) {
    if (record.Extras().*callback) RaiseSet(record, callback);
}
// The one callback a frame may run: its flag on the record spares loading the extras.
inline void RaiseUpdate(TweenRecord& record) {
    if (record.hasOnUpdate) Raise(record, &TweenExtras::onUpdate);
}

// Fixes start, end and change from the current value (early, for From, or when the tween starts).
// The target must be available.
void ResolveNow(TweenRecord& record, bool from);

// One frame of every playing top-level tween, by the game or the real frame time. Tweens made
// by callbacks during the pass first move on the next one.
void StepAll(TweenManager& manager, float scaledDeltaTime, float unscaledDeltaTime);

void Kill(TweenManager& manager, TweenRecord& record, bool complete);
void Complete(TweenManager& manager, TweenRecord& record);
void Rewind(TweenManager& manager, TweenRecord& record, bool includeDelay);
void Restart(TweenManager& manager, TweenRecord& record, bool includeDelay);
void SetPlaying(TweenManager& manager, TweenRecord& record, bool playing);
// Resumes, unless it sits complete at its end with nowhere forward to go.
void Play(TweenManager& manager, TweenRecord& record);
void SmoothRewind(TweenManager& manager, TweenRecord& record);
void Goto(TweenManager& manager, TweenRecord& record, double position, bool andPlay);

// Where a position along all loops falls: the loop and the seconds into it.
struct LoopPoint {
    int loop = 0;
    float local = 0.0f;
};
LoopPoint PointAt(const TweenRecord& record, double position);

} // namespace Timeline

} // namespace Fernix::Platform::TweenDetail

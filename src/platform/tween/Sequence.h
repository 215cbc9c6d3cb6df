#pragma once
// A tween made of tweens and callbacks laid out on one timeline. The sequence owns what it holds:
// nested tweens move only with it and die with it. Build it before it starts (the frame it is
// made in); Make one with Tweens::NewSequence().

#include "platform/tween/Tween.h"

namespace Fernix::Platform {

class Sequence : public Tween {
public:
    Sequence() = default;

    // The tween's delay moves it later on the timeline. A tween can join one sequence only, before
    // it has started, and not with endless loops.
    Sequence& Append(Tween tween);
    // At the start of the last tween appended, joined or inserted.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atTime, Tween tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything already there later.
    Sequence& PrependInterval(float seconds);
    // Callbacks fire as the play head passes them going forwards.
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float atTime, TweenCallback callback);

private:
    using Tween::Tween;
    // The record, if it can still be built on; throws otherwise.
    TweenDetail::TweenRecord& Editable() const;
    friend class TweenDetail::TweenManager;
};

} // namespace Fernix::Platform

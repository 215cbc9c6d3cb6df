#pragma once
// Making tweens, and acting on every tween of a target at once. Tweens run on the game clock by
// default, once per frame after update; delayed calls run on real time by default.

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenValue.h"

#include <type_traits>

namespace Fernix::Platform {

namespace TweenDetail {
// A value tween reading through getter and writing through setter.
Tween MakeValueTween(ValueKind kind, ValueGetter getter, ValueSetter setter, const PackedValue& endValue,
                     float duration);
// A value tween on a transform channel, bound to the transform; parameters holds what the kind
// needs besides its end value (the look-at up, the punch shape).
Tween MakeTransformTween(ValueKind kind, TransformAccess access, const PackedValue& endValue, float duration,
                         const PackedValue& parameters = {});
} // namespace TweenDetail

class Tweens {
public:
    // Tweens what getter reads, through setter, to endValue.
    template <TweenableValue T, class Getter, class Setter>
    requires std::is_invocable_r_v<T, Getter&> && std::is_invocable_v<Setter&, T>
    static Tween To(Getter getter, Setter setter, T endValue, float duration) {
        using Traits = TweenDetail::ValueTraits<T>;
        return TweenDetail::MakeValueTween(
            Traits::kind, [getter]() mutable { return Traits::Pack(getter()); },
            [setter](const TweenDetail::PackedValue& value) mutable { setter(Traits::Unpack(value)); },
            Traits::Pack(endValue), duration);
    }

    // Tweens a property of an engine object through its accessor methods; the tween is bound to
    // the object. A shortcut is one line, for example:
    //   return Tweens::To(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
    //                     endValue, duration);
    template <class Owner, TweenableValue T>
    requires std::is_base_of_v<Object, Owner>
    static Tween To(Owner& target, T (Owner::*getter)() const, void (Owner::*setter)(T),
                    std::type_identity_t<T> endValue, float duration) {
        Owner* owner = &target;
        return To([owner, getter] { return (owner->*getter)(); },
                  [owner, setter](T value) { (owner->*setter)(value); }, endValue, duration)
            .SetTarget(owner);
    }

    // Runs callback once `seconds` have passed; a delay of 0 runs it at the facility's next update.
    static Tween DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale = true);
    static Sequence NewSequence();

    // The target-wide calls reach top-level tweens bound to the target; tweens inside a sequence
    // follow their sequence. Each returns how many tweens it acted on.
    static int KillAll(bool complete = false);
    static int KillAll(const Object& target, bool complete = false);
    static int KillById(int id, bool complete = false);
    static int CompleteAll(const Object& target);
    static int PauseAll(const Object& target);
    static int PlayAll(const Object& target);
    // Whether a live tween (playing or paused) is bound to the target.
    static bool IsTweening(const Object& target);
    // Live tweens, nested ones included.
    static int ActiveCount();
};

} // namespace Fernix::Platform

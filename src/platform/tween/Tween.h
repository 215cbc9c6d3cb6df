#pragma once
// A handle to a running tween. Handles are cheap to copy; the facility owns the tween itself, so a
// tween nobody keeps a handle to still runs, and a handle to a tween that has been killed is safe
// to use: it reads as inactive and its settings and controls do nothing.

#include "platform/curves/Ease.h"

#include <cstdint>
#include <functional>

namespace Fernix::Platform {

class Object;
class Sequence;

namespace TweenDetail {
struct TweenRecord;
class TweenManager;
} // namespace TweenDetail

enum class LoopType : std::uint8_t {
    Restart,     // every loop runs from the start value
    Yoyo,        // every other loop runs back
    Incremental, // every loop continues from where the last one ended
};

using TweenCallback = std::function<void()>;

class Tween {
public:
    Tween() = default;

    // Settings, chainable. Those that shape the timeline (delay, loops, relative, From) must come
    // before the tween starts or is put in a sequence.
    Tween& SetEase(Ease ease, float overshootOrAmplitude = kDefaultEaseOvershoot, float period = 0.0f);
    Tween& SetDelay(float seconds);
    // count -1 loops without end.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // True runs on real time, unaffected by the time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    // Kept after completion when false, so that it can be rewound or played backwards.
    Tween& SetAutoKill(bool autoKill);
    // Binds the tween to an object: it dies with it, and the target-wide calls reach it.
    Tween& SetTarget(Object* target);
    Tween& SetId(int id);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Swaps the ends: jumps to the given end value now and runs to the current value.
    Tween& From(bool relative = false);

    // Callbacks replace any set before. OnPlay runs on start after any delay and on each resume;
    // OnPause when it stops playing, also on reaching its start while playing backwards.
    Tween& OnStart(TweenCallback callback);
    Tween& OnPlay(TweenCallback callback);
    Tween& OnUpdate(TweenCallback callback);
    Tween& OnComplete(TweenCallback callback);
    Tween& OnPause(TweenCallback callback);
    Tween& OnKill(TweenCallback callback);

    // Control. A tween inside a sequence is controlled by its sequence and ignores these.
    void Kill(bool complete = false);
    // Jumps to the end and completes; does nothing to endless loops.
    void Complete();
    void Rewind(bool includeDelay = true);
    void Restart(bool includeDelay = true);
    void Pause();
    void Play();
    void PlayBackwards();
    void PlayForward();
    // Plays backwards to the start from the matching point of the first loop.
    void SmoothRewind();
    // Moves to a time along all loops, delay excluded, and pauses unless andPlay.
    void Goto(float position, bool andPlay = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsBackwards() const;
    bool IsComplete() const;
    // Seconds along all loops, or within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Infinity for endless loops when includeLoops.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    Object* Target() const;

    bool operator==(const Tween&) const = default;

protected:
    Tween(std::uint32_t slot, std::uint32_t generation, std::uint32_t epoch)
        : m_slot(slot), m_generation(generation), m_epoch(epoch) {}
    // The live tween, or null once it is gone (or belongs to another context).
    TweenDetail::TweenRecord* Record() const;
    friend class TweenDetail::TweenManager;
    friend class Sequence;

private:
    template <class Action> void Control(Action action);

    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
    std::uint32_t m_epoch = 0;
};

} // namespace Fernix::Platform

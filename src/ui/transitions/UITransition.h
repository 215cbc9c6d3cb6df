#pragma once
// The animation a widget's show and hide run on: one tween of a progress value p from 0 (hidden)
// to 1 (shown), or back, that blocks the target's controls while it runs and reports completion.
// Subclasses give the target its pose for a value of p (DoTransition). Transitions are authored
// as assets; every widget activation works on a private copy.

#include "core/events/Callback.h"
#include "platform/events/Event.h"
#include "platform/objects/Asset.h"
#include "platform/objects/Ref.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace Fernix::Platform {
class RectTransform;
class Selectable;
} // namespace Fernix::Platform

namespace Fernix::UI::Internal {

class UITransition : public Platform::Asset {
    FERNIX_REFLECTED(UITransition)
public:
    // Raised at every completion, then emptied of listeners.
    Platform::Event<> OnCompleteEvent;
    float duration = 0.7f;
    Platform::Tween tweener;
    Platform::Ref<Platform::RectTransform> targetTransform;
    Callback<> onComplete;
    // The controls this transition made non-interactive; only these are given back at its end, so
    // a control switched off for its own reasons (a price it cannot meet) or by a transition inside
    // this one stays as it was.
    std::vector<Platform::Ref<Platform::Selectable>> blockedSelectables;

    // The transition of widgets without an authored one: 0.05 s.
    static UITransition* New();

    // Shows (direction 1) or hides (0) the target; a running tween is completed first.
    virtual void StartTransition(int direction, Callback<> callback, Platform::RectTransform* target);
    // The target's pose at progress p; the base switches the target's object on or off.
    virtual void DoTransition(float p, int direction);
    // Restores input, runs the callback (once), raises OnCompleteEvent and clears it.
    virtual void OnComplete();
    // Completes a running tween at once.
    virtual void Stop();
    // Destroys the transition once it is done: at once when idle, otherwise when its tween has
    // completed, so the callback it runs still comes.
    void DestroyWhenDone();

    // Turns the running tween back to where it started; the callback replaces the completion
    // callback and runs when the tween comes to rest there.
    void Revert(Callback<> callback);
    // Puts the target in the end pose of the current direction without animating. Logs an error
    // and does nothing while a tween plays.
    void RectifyTransition();
    // Blocks (true) or restores the interactive controls on rect's object and its active
    // descendants; controls that were disabled beforehand stay disabled.
    void PreventEvents(bool preventEvents, Platform::RectTransform* rect);

    // The tween exists, is active and plays.
    bool IsTweening() const;
    // True while the transition shows, false while it hides.
    bool Direction() const { return m_direction; }

    static void Describe(Platform::TypeBuilder<UITransition>& t);

private:
    void ComeToRestAtStart();

    bool m_direction = false;
    bool m_destroyWhenDone = false;
    float m_progress = 0.0f;
};

} // namespace Fernix::UI::Internal

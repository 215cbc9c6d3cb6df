/*
 * Runs a show or a hide as one tween of m_progress, with the target's controls blocked until it
 * ends. StartTransition finishes the previous run, stores the new target, callback and direction,
 * and starts the tween, which hands each value to DoTransition. A run ends in OnComplete, reached
 * from the tween's completion or, after Revert, from its pause at the start.
 */
#include "ui/transitions/UITransition.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <utility>

namespace Fernix::UI::Internal {

void UITransition::Describe(Platform::TypeBuilder<UITransition>& t) {
    t.Name("Fernix.UI.Internal.UITransition").Base<Asset>();
    t.Field("duration", &UITransition::duration);
}

UITransition* UITransition::New() {
    auto* transition = Asset::Create<UITransition>();
    transition->duration = 0.05f;
    return transition;
}

void UITransition::StartTransition(int direction, Callback<> callback, Platform::RectTransform* target) {
    // Has to come before the fields are overwritten: completing the old tween runs OnComplete,
    // which needs the old callback.
    Stop();
    targetTransform = target;
    onComplete = std::move(callback);
    // Any direction other than 1 counts as a hide.
    m_direction = direction == 1;
    PreventEvents(true, target);
    m_progress = m_direction ? 0.0f : 1.0f;
    // Bound to this transition, so the tween dies with it and may call back on it.
    tweener = Platform::Tweens::To([this] { return m_progress; },
                                   [this, direction](float p) {
                                       m_progress = p;
                                       DoTransition(p, direction);
                                   },
                                   m_direction ? 1.0f : 0.0f, duration)
                  .SetTarget(this)
                  .OnComplete([this] { OnComplete(); });
    if (target) target->GetGameObject()->SetActive(true);
}

// The base has no poses in between and ignores p, so a hide switches the target off at the tween's
// first step, not at its end.
void UITransition::DoTransition(float /*p*/, int direction) {
    if (Platform::RectTransform* target = targetTransform.Get())
        target->GetGameObject()->SetActive(direction == 1);
}

void UITransition::OnComplete() {
    PreventEvents(false, targetTransform.Get());
    // Taken out before the call, so it runs once, and a callback that starts this transition again
    // can store a new one without losing it here.
    const Callback<> callback = std::exchange(onComplete, nullptr);
    if (callback) callback();
    OnCompleteEvent.Raise();
    OnCompleteEvent.Clear();
    if (m_destroyWhenDone) Destroy(this);
}

void UITransition::Stop() {
    if (tweener.IsActive()) tweener.Complete();
}

void UITransition::DestroyWhenDone() {
    if (IsTweening())
        m_destroyWhenDone = true;
    else
        Destroy(this);
}

void UITransition::Revert(Callback<> callback) {
    tweener.OnPause([this] { ComeToRestAtStart(); });
    onComplete = std::move(callback);
    // A show reverted at progress 0.4 runs from 0.4 back to 0 and counts as a hide from here on.
    // Reverting once more sends the tween forward to its normal completion.
    m_direction = !m_direction;
    if (tweener.IsBackwards())
        tweener.PlayForward();
    else
        tweener.PlayBackwards();
}

// A reverted tween pauses at its start. It is finished then: killing it keeps a later Stop from
// completing it again, which would jump the target to the far end.
void UITransition::ComeToRestAtStart() {
    OnComplete();
    tweener.Kill();
}

void UITransition::RectifyTransition() {
    if (IsTweening()) {
        Platform::Log::Error("Recitfy called while tweening. Don't do this.");
        return;
    }
    const int direction = m_direction ? 1 : 0;
    Platform::RectTransform* target = targetTransform.Get();
    // Called for its preparation, including that of subclasses. The tween is killed at once and
    // the end pose set directly: progress 1 for a show, 0 for a hide.
    StartTransition(direction, nullptr, target);
    tweener.Kill();
    DoTransition(m_direction ? 1.0f : 0.0f, direction);
    // Nothing completes the killed tween, so the controls it blocked are restored here.
    PreventEvents(false, target);
}

void UITransition::PreventEvents(bool preventEvents, Platform::RectTransform* rect) {
    // Restoring goes by the recorded list alone and ignores rect; controls destroyed in the
    // meantime are skipped.
    if (!preventEvents) {
        for (const Platform::Ref<Platform::Selectable>& selectable : blockedSelectables)
            if (selectable) selectable->SetInteractable(true);
        blockedSelectables.clear();
        return;
    }
    if (!rect) return;
    for (Platform::Selectable* selectable :
         rect->GetGameObject()->GetComponentsInChildren<Platform::Selectable>()) {
        if (!selectable->Interactable()) continue;
        selectable->SetInteractable(false);
        blockedSelectables.emplace_back(selectable);
    }
}

bool UITransition::IsTweening() const {
    // A paused tween is still active, so both checks are needed.
    return tweener.IsActive() && tweener.IsPlaying();
}

} // namespace Fernix::UI::Internal

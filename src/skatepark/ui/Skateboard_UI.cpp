/*
 * Builds a row of arrows from a list of swipes and animates it as the swipes come in. Activate
 * stores the list, InstantiateWidget clones one arrow per entry, and HandleSwipe marks an arrow
 * and moves swipeIndex on to the one GrowNext enlarges. Transitions run on copies of the authored
 * assets, and their callbacks hold Refs because arrows and widget can vanish before an animation
 * ends.
 */
#include "skatepark/ui/Skateboard_UI.h"

#include "platform/haptics/Haptics.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/GridLayoutGroup.h"

namespace Skatepark {

using namespace Fernix::Platform;
using Fernix::UI::UIWidget;

void Skateboard_UI::Describe(TypeBuilder<Skateboard_UI>& t) {
    t.Name("Skateboard_UI").Base<UIWidget>();
    t.Field("assignmentsTransitions", &Skateboard_UI::assignmentsTransitions);
    t.Field("fadeTransition", &Skateboard_UI::fadeTransition);
    t.Field("okColor", &Skateboard_UI::okColor);
    t.Field("wrongColor", &Skateboard_UI::wrongColor);
}

Skateboard_UI& Skateboard_UI::Activate(std::vector<SwipeDirection> directions) {
    // The list and index are set before the base call, so they are ready when InstantiateWidget
    // builds the row.
    swipeDirections = std::move(directions);
    swipeIndex = 0;
    UIWidget::Activate();
    return *this;
}

UIWidget& Skateboard_UI::InstantiateWidget(Transform* parent) {
    UIWidget::InstantiateWidget(parent);
    // Cleared before the early return below, so no entry of an earlier row is left when no grid is
    // found.
    swipeDisplays.clear();
    auto* grid = instance ? instance->GetComponentInChildren<GridLayoutGroup>(true) : nullptr;
    if (!grid || grid->GetTransform().ChildCount() == 0) return *this;
    GameObject* arrowTemplate = grid->GetTransform().GetChild(0)->GetGameObject();
    // The grid's first child serves only as the template: it is switched off, and each clone is
    // switched on by itself.
    arrowTemplate->SetActive(false);
    for (const SwipeDirection direction : swipeDirections) {
        GameObject* arrow = GameObject::Instantiate(*arrowTemplate, &grid->GetTransform());
        arrow->SetActive(true);
        AddArrow(direction, arrow->GetTransform());
        // The list is still empty for the first arrow, which therefore keeps its full size: three
        // swipes give scales 1, 0.7 and 0.7.
        if (!swipeDisplays.empty()) arrow->GetTransform().SetLocalScale({kSmallScale, kSmallScale, 1.0f});
        // The cast gives null for a transform that is not a RectTransform, which is why Mark and
        // GrowNext test the panel.
        swipeDisplays.push_back({dynamic_cast<RectTransform*>(&arrow->GetTransform())});
    }
    return *this;
}

void Skateboard_UI::AddArrow(SwipeDirection direction, Transform& transformParent) {
    if (transformParent.ChildCount() == 0) return;
    transformParent.GetChild(0)->Rotate({0.0f, 0.0f, GetRotation(direction)});
}

// The angles run counter-clockwise from an image that points up, so right is 270 rather than 90.
float Skateboard_UI::GetRotation(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::up:
        return 0.0f;
    case SwipeDirection::down:
        return 180.0f;
    case SwipeDirection::left:
        return 90.0f;
    case SwipeDirection::right:
        return 270.0f;
    }
    return 0.0f;
}

void Skateboard_UI::HandleSwipe(SwipeDirection /*direction*/, bool isCorrect, int index) {
    if (index == -1) index = swipeIndex;
    if (index <= static_cast<int>(swipeDisplays.size())) {
        Mark(index, isCorrect);
        // Advances by one per swipe handled, whichever index was passed. With three arrows the
        // first swipe marks arrow 0 and grows arrow 1; after the third the index is 3 and GrowNext
        // finds nothing to grow.
        ++swipeIndex;
        GrowNext();
    }
    if (isCorrect) Haptics::Play(HapticPattern::Pop);
}

// Every mark runs on a copy of the authored transition, gone once it has played.
void Skateboard_UI::Mark(int index, bool isCorrect) {
    if (!assignmentsTransitions || index < 0 || index >= static_cast<int>(swipeDisplays.size())) return;
    RectTransform* panel = swipeDisplays[static_cast<std::size_t>(index)].panel.Get();
    if (!panel) return;
    // Quick swipes can have two marks playing at once, and each needs its own colour and result.
    Skateboard_UI_Transition* mark = Asset::Copy(*assignmentsTransitions);
    mark->SetColor(isCorrect ? okColor : wrongColor).SetBool(isCorrect);
    const Ref<Skateboard_UI_Transition> live(mark);
    mark->StartTransition(
        1, [live] { Object::Destroy(live.Get()); }, panel);
}

void Skateboard_UI::GrowNext() {
    if (swipeIndex < 0 || swipeIndex >= static_cast<int>(swipeDisplays.size()) || !assignmentsTransitions)
        return;
    RectTransform* panel = swipeDisplays[static_cast<std::size_t>(swipeIndex)].panel.Get();
    if (!panel) return;
    // The tween can outlive both the arrow and the transition, so it holds Refs and does nothing
    // once either is gone.
    const Ref<RectTransform> target(panel);
    const Ref<Skateboard_UI_Transition> shape(assignmentsTransitions.Get());
    Tweens::To([] { return kSmallScale; },
               [target, shape](float v) {
                   if (!target || !shape) return;
                   // Clamping keeps the scale between 0.7 and 1 even where the curve overshoots: a
                   // value of 0.5 gives 0.7 + 0.3 * 0.5 = 0.85.
                   const float grown = Mathf::Clamp01(shape->curve.Evaluate(v));
                   target->SetLocalScale(Vector3(kSmallScale, kSmallScale, kSmallScale) +
                                         (Vector3::one - Vector3(kSmallScale, kSmallScale, kSmallScale)) *
                                             grown);
               },
               1.0f, kGrowTime)
        .SetTarget(panel);
}

// The fade runs on a copy, so the authored asset gathers nothing of the arrows it faded.
void Skateboard_UI::FadeOut() {
    RectTransform* rect = GetRectTransform();
    // With nothing to fade, or no transition to fade it with, the widget is destroyed at once.
    if (!rect || !fadeTransition) {
        Destroy();
        return;
    }
    Fernix::UI::Internal::UITransition* fade = Asset::Copy(*fadeTransition);
    const Ref<Skateboard_UI> widget(this);
    // Remembered now, because instance may refer to a newer row by the time the fade ends.
    const Ref<GameObject> faded(instance.Get());
    const Ref<Fernix::UI::Internal::UITransition> live(fade);
    // A widget shown again meanwhile has replaced the faded arrows already.
    fade->StartTransition(
        0,
        [widget, faded, live] {
            if (widget && widget->instance == faded) widget->Destroy();
            // The transition copy is destroyed in either case, even when the widget has been shown
            // again and stays.
            Object::Destroy(live.Get());
        },
        rect);
}

} // namespace Skatepark

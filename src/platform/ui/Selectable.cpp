/*
 * Keeps a control's input state and shows it as a tint on its target graphic. Pointer and
 * selection handlers record flags, then call EvaluateAndTransition, which derives one state from
 * those flags and the interactable checks and hands it to DoStateTransition. The state itself
 * isn't stored, so code that changes an input to it must evaluate again afterwards. Evaluation
 * does nothing while the control is inactive; OnEnable catches up with an instant transition.
 */
#include "platform/ui/Selectable.h"

#include "platform/reflection/MathTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace Fernix::Platform {

void Describe(TypeBuilder<ColorBlock>& t) {
    t.Name("ColorBlock");
    t.Field("normalColor", &ColorBlock::normalColor).Field("highlightedColor", &ColorBlock::highlightedColor);
    t.Field("pressedColor", &ColorBlock::pressedColor).Field("selectedColor", &ColorBlock::selectedColor);
    t.Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
    t.Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Describe(TypeBuilder<Selectable::Transition>& t) {
    t.Name("Selectable+Transition");
    t.Value("None", Selectable::Transition::None).Value("ColorTint", Selectable::Transition::ColorTint);
}

// Only settings are registered; the pointer and selection flags are run-time state and stay out.
void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Name("Selectable").Base<UIBehaviour>();
    t.Field("interactable", &Selectable::m_interactable);
    t.Field("transition", &Selectable::m_transition);
    t.Field("targetGraphic", &Selectable::m_targetGraphic);
    t.Field("colors", &Selectable::m_colors);
}

Graphic* Selectable::TargetGraphic() const {
    return m_targetGraphic.Get();
}

void Selectable::Awake() {
    // A graphic that was assigned beforehand wins over the one on the same object.
    if (!m_targetGraphic) m_targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    // The flags are dropped here so that a control disabled under the pointer doesn't come back
    // looking pressed or highlighted.
    m_pointerInside = m_pointerDown = m_hasSelection = false;
    if (Graphic* target = m_targetGraphic.Get(); target && m_transition == Transition::ColorTint)
        target->CrossFadeColor(Color::white, 0.0f, true);
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable == m_interactable) return;
    // Stored before the selection is cleared, so an evaluation during that call already yields
    // Disabled.
    m_interactable = interactable;
    EventSystem* events = EventSystem::Current();
    if (!interactable && events && events->CurrentSelectedGameObject() == GetGameObject())
        events->SetSelectedGameObject(nullptr);
    EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::InteractableAt(*GetGameObject());
}

void Selectable::SetTransition(Transition transition) {
    m_transition = transition;
    EvaluateAndTransition(true);
}

// The order of the tests is the priority. A control that is pressed, selected and under the
// pointer shows Pressed; after the release it shows Selected, and Highlighted only once the
// selection is gone.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (m_hasSelection) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (IsActiveAndEnabled()) DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* target = m_targetGraphic.Get();
    if (!target || m_transition != Transition::ColorTint) return;
    Color tint;
    switch (state) {
    case SelectionState::Normal:
        tint = m_colors.normalColor;
        break;
    case SelectionState::Highlighted:
        tint = m_colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = m_colors.pressedColor;
        break;
    case SelectionState::Selected:
        tint = m_colors.selectedColor;
        break;
    case SelectionState::Disabled:
        tint = m_colors.disabledColor;
        break;
    }
    // An instant change passes a zero duration; otherwise the fade takes fadeDuration, 0.1 seconds
    // by default.
    target->CrossFadeColor(tint * m_colors.colorMultiplier, instant ? 0.0f : m_colors.fadeDuration, true);
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    // Only an interactable control takes the selection, but the press is noted either way.
    // Disabled is tested before Pressed, so a refused press doesn't alter the tint.
    if (IsInteractable()) Select();
    m_pointerDown = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    m_pointerDown = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    m_pointerInside = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    m_pointerInside = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect() {
    m_hasSelection = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect() {
    m_hasSelection = false;
    EvaluateAndTransition(false);
}

} // namespace Fernix::Platform

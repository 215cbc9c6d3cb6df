/*
 * Splits one progress factor into two stages. StartTransition records the target's place and its
 * image's colour before the base class takes over, and DoTransition then passes each factor to
 * Flash or Drop. Both compute from those recorded values and not from the previous frame, so
 * skipped or uneven frames add no drift.
 */
#include "skatepark/ui/Skateboard_UI_Transition.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Skatepark {

using namespace Fernix::Platform;

namespace {

// Past this much of the drop the arrow is out of view and goes clear.
constexpr float kClearAt = 0.95f;

} // namespace

void Skateboard_UI_Transition::Describe(TypeBuilder<Skateboard_UI_Transition>& t) {
    t.Name("Skateboard_UI_Transition").Base<UITransition>();
    t.Field("color", &Skateboard_UI_Transition::color);
    t.Field("curve", &Skateboard_UI_Transition::curve);
    t.Field("moveCurve", &Skateboard_UI_Transition::moveCurve);
}

Skateboard_UI_Transition& Skateboard_UI_Transition::SetColor(Color value) {
    color = value;
    return *this;
}

void Skateboard_UI_Transition::StartTransition(int direction, Callback<> callback, RectTransform* target) {
    startScale = Vector3::one;
    endScale = {0.7f, 0.7f, 1.0f};
    if (target) {
        startPos = target->AnchoredPosition();
        targetPos = startPos - Vector2(0.0f, kDrop);
        img = target->GetGameObject()->GetComponent<Image>();
        if (img) startCol = img->GetColor();
    }
    UITransition::StartTransition(direction, std::move(callback), target);
}

void Skateboard_UI_Transition::DoTransition(float f, int /*direction*/) {
    // Each stage gets its own 0 to 1 range: f = 0.35 flashes at 0.35 / 0.7 = 0.5, and f = 0.85
    // drops at 0.15 / 0.3 = 0.5.
    if (f < kFlashPart)
        Flash(f / kFlashPart);
    else
        Drop((f - kFlashPart) / (1.0f - kFlashPart));
}

// Both blends hold their factor to [0, 1].
void Skateboard_UI_Transition::Flash(float u) {
    if (!img) return;
    img->SetColor(Color::Lerp(startCol, color, curve.Evaluate(u)));
    img->GetTransform().SetLocalScale(Vector3::Lerp(startScale, endScale, moveCurve.Evaluate(u)));
}

void Skateboard_UI_Transition::Drop(float g) {
    RectTransform* target = targetTransform.Get();
    if (!isCorrect || !target) return;
    // Not clamped, unlike the blends in Flash: a moveCurve value of 0.5 puts the target 400 units
    // down, and one above 1 overshoots targetPos.
    target->SetAnchoredPosition(startPos + (targetPos - startPos) * moveCurve.Evaluate(g));
    // In terms of f this point is 0.7 + 0.95 * 0.3 = 0.985.
    if (g <= kClearAt) return;
    for (Image* image : target->GetGameObject()->GetComponentsInChildren<Image>(true))
        image->SetColor(Color::clear);
}

} // namespace Skatepark

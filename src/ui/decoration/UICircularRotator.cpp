/*
 * Advances a spinner's fill and rotation by elapsed time. The image's own clockwise flag stores
 * the direction of the fill, so the class keeps no state for it.
 */
#include "ui/decoration/UICircularRotator.h"

#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

using namespace Fernix;

void UICircularRotator::Describe(Platform::TypeBuilder<UICircularRotator>& t) {
    t.Name("UICircularRotator").Base<Behaviour>();
    t.Field("rotationSpeed", &UICircularRotator::rotationSpeed)
        .Field("fillSpeed", &UICircularRotator::fillSpeed);
}

void UICircularRotator::Awake() {
    image = GetComponent<Platform::Image>();
}

void UICircularRotator::FixedUpdate() {
    const float step = Platform::Time::DeltaTime();
    if (Platform::Image* fill = image.Get()) {
        // At the default speed a step of 0.02 s changes the fill by 0.1, about ten steps from
        // empty to full.
        const float change = fillSpeed * step;
        fill->SetFillAmount(fill->FillAmount() + (fill->FillClockwise() ? change : -change));
        // The exact comparisons need SetFillAmount to hold the amount to [0, 1], as a step seldom
        // lands right on an end.
        if (fill->FillAmount() == 0.0f) fill->SetFillClockwise(true);
        if (fill->FillAmount() == 1.0f) fill->SetFillClockwise(false);
    }
    GetTransform().Rotate({0.0f, 0.0f, -rotationSpeed * step});
}

#pragma once
// The mark of one arrow: its panel flashes to a colour and shrinks to 70 % over the first 70 % of
// the transition; a correct arrow then drops 800 units out of view and turns clear at the end.

#include "platform/curves/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"
#include "ui/transitions/UITransition.h"

namespace Skatepark {

class Skateboard_UI_Transition : public Fernix::UI::Internal::UITransition {
    FERNIX_REFLECTED(Skateboard_UI_Transition)
public:
    static constexpr float kFlashPart = 0.7f;
    static constexpr float kDrop = 800.0f;

    Fernix::Platform::Color color;
    Fernix::Platform::AnimationCurve curve;
    Fernix::Platform::AnimationCurve moveCurve;
    Fernix::Platform::Ref<Fernix::Platform::Image> img;
    Fernix::Platform::Color startCol;
    Fernix::Platform::Vector3 startScale;
    Fernix::Platform::Vector3 endScale;
    Fernix::Platform::Vector2 startPos;
    Fernix::Platform::Vector2 targetPos;
    bool isCorrect = false;

    Skateboard_UI_Transition& SetColor(Fernix::Platform::Color value);
    void SetBool(bool value) { isCorrect = value; }

    void StartTransition(int direction, Callback<> callback,
                         Fernix::Platform::RectTransform* target) override;
    void DoTransition(float f, int direction) override;

    static void Describe(Fernix::Platform::TypeBuilder<Skateboard_UI_Transition>& t);

private:
    void Flash(float u);
    void Drop(float g);
};

} // namespace Skatepark

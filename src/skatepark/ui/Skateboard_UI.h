#pragma once
// The arrows of the trick on show, one per swipe, in a grid row: the first at full size, the others
// at 70 %. Each swipe marks the next arrow (a colour flash and a shrink, and for a correct one a
// drop out of view), the arrow after it grows to full size, and a correct swipe gives a haptic pop.
// The board movement fills and reveals the widget when a jump begins; the trick logic fades it out
// and destroys it when the jump is judged.

#include "platform/math/Color.h"
#include "platform/objects/Ref.h"
#include "platform/ui/RectTransform.h"
#include "skatepark/board/SkateboardController.h"
#include "skatepark/ui/Skateboard_UI_Transition.h"
#include "ui/widgets/UIWidget.h"

#include <cstdint>
#include <vector>

namespace Skatepark {

// One arrow: the clone of the row's template. Its first child is the arrow image that is turned.
struct SwipeDisplay {
    Fernix::Platform::Ref<Fernix::Platform::RectTransform> panel;
};

class Skateboard_UI : public Fernix::UI::UIWidget {
    FERNIX_REFLECTED(Skateboard_UI)
public:
    using SwipeDirection = SkateboardController::SwipeDirection;
    static constexpr float kSmallScale = 0.7f;
    static constexpr float kGrowTime = 0.3f;

    Fernix::Platform::Ref<Skateboard_UI_Transition> assignmentsTransitions;
    Fernix::Platform::Ref<Fernix::UI::Internal::UITransition> fadeTransition;
    std::vector<SwipeDirection> swipeDirections;
    std::vector<SwipeDisplay> swipeDisplays;
    std::int32_t swipeIndex = 0;
    Fernix::Platform::Color okColor;
    Fernix::Platform::Color wrongColor;

    // Shows these arrows from the first on.
    Skateboard_UI& Activate(std::vector<SwipeDirection> directions);
    using UIWidget::Activate;
    // The row, one arrow per direction.
    UIWidget& InstantiateWidget(Fernix::Platform::Transform* parent) override;
    // Turns the panel's arrow image to point the direction's way.
    void AddArrow(SwipeDirection direction, Fernix::Platform::Transform& transformParent);
    // Degrees about the image's own z: up 0, down 180, left 90, right 270.
    static float GetRotation(SwipeDirection direction);
    // Marks the arrow at index (-1: the next one) right or wrong; the direction is not read.
    void HandleSwipe(SwipeDirection direction, bool isCorrect, int index);
    // Fades the arrows out and destroys the widget once they are gone (the end of a jump).
    void FadeOut();

    static void Describe(Fernix::Platform::TypeBuilder<Skateboard_UI>& t);

private:
    void Mark(int index, bool isCorrect);
    void GrowNext();
};

} // namespace Skatepark

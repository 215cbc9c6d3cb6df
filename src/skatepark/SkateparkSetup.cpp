/*
 * Asks for the type description of the game's board, park and UI types, dropping the results, so
 * that content can name them.
 */
#include "skatepark/SkateparkSetup.h"

#include "skatepark/board/SkateboardAnimator.h"
#include "skatepark/board/SkateboardController.h"
#include "skatepark/board/SkateboardMovement.h"
#include "skatepark/park/CameraController.h"
#include "skatepark/park/Finger.h"
#include "skatepark/park/HalfPipeMesh.h"
#include "skatepark/park/SkateParkGameplayObject.h"
#include "skatepark/ui/Skateboard_UI.h"
#include "skatepark/ui/Skateboard_UI_Transition.h"

namespace Skatepark {

void RegisterSkateparkTypes() {
    using Fernix::Platform::TypeOf;
    TypeOf<SkateboardController>();
    // Types nested in the controller have calls of their own, as the call above names only the
    // outer class.
    TypeOf<SkateboardController::Sequence>();
    TypeOf<SkateboardController::SwipeDirection>();
    TypeOf<SkateboardMovement>();
    TypeOf<SkateboardAnimator>();
    TypeOf<AnimatorData>();
    TypeOf<SkateParkGameplayObject>();
    TypeOf<CameraController>();
    TypeOf<Finger>();
    TypeOf<HalfPipeMesh>();
    TypeOf<Skateboard_UI>();
    TypeOf<Skateboard_UI_Transition>();
}

} // namespace Skatepark

/*
 * Calls TypeOf once for each board, park, scenery, interface and unlockable type listed and uses
 * none of the results, because the call itself is what makes a type known. The list gives only C++
 * types: a type's registered name and its fields come from its own Describe, as in
 * SkateboardController. A new type that a scene or the settings must find by name therefore needs
 * both a Describe and a line in this list.
 */
#include "skatepark/SkateparkSetup.h"

#include "skatepark/board/SkateboardAnimator.h"
#include "skatepark/board/SkateboardController.h"
#include "skatepark/board/SkateboardMovement.h"
#include "skatepark/park/CameraController.h"
#include "skatepark/park/Finger.h"
#include "skatepark/park/HalfPipeMesh.h"
#include "skatepark/park/SkateParkGameplayObject.h"
#include "skatepark/park/SkateparkManager.h"
#include "skatepark/park/SkateparkUI.h"
#include "skatepark/scenery/AIPath.h"
#include "skatepark/scenery/AIPathFollower.h"
#include "skatepark/scenery/AIPathNode.h"
#include "skatepark/scenery/AIPathSpawner.h"
#include "skatepark/scenery/BuildingColorChanger.h"
#include "skatepark/scenery/PrimitiveMesh.h"
#include "skatepark/scenery/PromoGraveMover.h"
#include "skatepark/scenery/SupermarketRandomScan.h"
#include "skatepark/scenery/WheelRotator.h"
#include "skatepark/ui/HighScoreText.h"
#include "skatepark/ui/PlayStateFader.h"
#include "skatepark/ui/Skateboard_UI.h"
#include "skatepark/ui/Skateboard_UI_Transition.h"
#include "skatepark/ui/TrickFeedback.h"
#include "skatepark/unlockables/PlacedUnlockableBehaviour.h"
#include "skatepark/unlockables/PlacedUnlockableDisplay.h"
#include "skatepark/unlockables/SkateboardUnlockable.h"

namespace Skatepark {

void RegisterSkateparkTypes() {
    using Fernix::Platform::TypeOf;
    TypeOf<SkateboardController>();
    // A plain struct rather than a behaviour, the element type of the controller's sequences
    // field. Its Describe registers it as "SkateboardController+Sequence", so that spelling is the
    // one to look it up by.
    TypeOf<SkateboardController::Sequence>();
    TypeOf<SkateboardMovement>();
    TypeOf<SkateboardAnimator>();
    // Also a plain struct, held by value in the animator's data field.
    TypeOf<AnimatorData>();
    TypeOf<SkateParkGameplayObject>();
    TypeOf<CameraController>();
    TypeOf<Finger>();
    TypeOf<HalfPipeMesh>();
    TypeOf<Skateboard_UI>();
    TypeOf<Skateboard_UI_Transition>();
    TypeOf<PlayStateFader>();
    TypeOf<HighScoreText>();
    TypeOf<TrickFeedback>();
    TypeOf<SkateparkManager>();
    TypeOf<UI::SkateparkUI>();
    TypeOf<SkateboardUnlockable>();
    TypeOf<SkateparkUnlockable>();
    TypeOf<PlacedUnlockable>();
    TypeOf<PlacedUnlockableBehaviour>();
    TypeOf<PlacedUnlockableDisplay>();
    TypeOf<AIPathNode>();
    TypeOf<AIPath>();
    TypeOf<AIPathFollower>();
    TypeOf<AIPathSpawner>();
    TypeOf<BuildingColorChanger>();
    TypeOf<PrimitiveMesh>();
    TypeOf<PrimitiveMesh::Shape>();
    TypeOf<WheelRotator>();
    TypeOf<PromoGraveMover>();
    TypeOf<SupermarketRandomScan>();
}

} // namespace Skatepark

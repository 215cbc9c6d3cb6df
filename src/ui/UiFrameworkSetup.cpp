/*
 * Calls TypeOf once per class in one flat list and drops the results, as only the effect of the
 * calls is wanted. There are no conditions and no state, so a class is covered here exactly when
 * it has a line in the function; adding one takes its header and a new line.
 */
#include "ui/UiFrameworkSetup.h"

#include "platform/ui/UiTypes.h"
#include "ui/decoration/InvertedMask.h"
#include "ui/decoration/UICircularRotator.h"
#include "ui/decoration/UIUnlockableRotator.h"
#include "ui/events/GameStateEvents.h"
#include "ui/events/PersistentEvent.h"
#include "ui/hud/ScoreDisplayWidget.h"
#include "ui/hud/StageDisplayWidget.h"
#include "ui/hud/TimerDisplayWidget.h"
#include "ui/hud/UIBottomRightButtonsWidget.h"
#include "ui/hud/UIButtonList.h"
#include "ui/hud/UIHudWidget.h"
#include "ui/hud/UIPlayButtonWidget.h"
#include "ui/hud/UIStartupLoaderWidget.h"
#include "ui/layout/UIPositioner.h"
#include "ui/layout/UIResizeOnCenter.h"
#include "ui/layout/UISafeareaFillWidget.h"
#include "ui/modal/ModalOption.h"
#include "ui/modal/UIModalTextContent.h"
#include "ui/modal/UIModalWidget.h"
#include "ui/text/UICurrencyUpdater.h"
#include "ui/text/UILocalizedText.h"
#include "ui/text/UIText.h"
#include "ui/transitions/UITransitionFadeCameraZoom.h"
#include "ui/transitions/UITransitionFadeGrow.h"
#include "ui/transitions/UITransitionGrow.h"
#include "ui/transitions/UITransitionMove.h"
#include "ui/transitions/UITransitionMovealong.h"
#include "ui/transitions/UITransitionScale.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIIndexer.h"
#include "ui/widgets/UIManager.h"

namespace Fernix::UI {

void RegisterUiFrameworkTypes() {
    using Platform::TypeOf;
    TypeOf<ApplicationUIData>();
    TypeOf<UIManager>();
    // This concerns the type only: forwarding of the game's events begins in the constructor of an
    // instance.
    TypeOf<GameStateEvents>();
    TypeOf<UIWidget>();
    TypeOf<UIButtonWidget>();
    TypeOf<UIIndexer>();
    TypeOf<Events::PersistentEvent>();
    // WidgetEvent.h is not among the includes above; the class arrives through another header, so
    // dropping an include that seems unused can break this line.
    TypeOf<Events::WidgetEvent>();
    TypeOf<Internal::UITransition>();
    TypeOf<Internal::UITransitionScale>();
    TypeOf<UITransitionFade>();
    TypeOf<UITransitionFadeGrow>();
    TypeOf<UITransitionFadeCameraZoom>();
    TypeOf<UITransitionGrow>();
    TypeOf<UITransitionMove>();
    TypeOf<UITransitionMovealong>();
    TypeOf<UIModalWidget>();
    TypeOf<UIModalContent>();
    TypeOf<ModalOption>();
    TypeOf<UIModalTextContent>();
    TypeOf<UIHudWidget>();
    TypeOf<UIBottomRightButtonsWidget>();
    TypeOf<UIPlayButtonWidget>();
    TypeOf<UIStartupLoaderWidget>();
    TypeOf<Internal::UIButtonList>();
    TypeOf<Core::Gameplaymodules::UI::ScoreDisplayWidget>();
    TypeOf<Core::Gameplaymodules::UI::StageDisplayWidget>();
    TypeOf<Core::Gameplaymodules::UI::TimerDisplayWidget>();
    TypeOf<UIText>();
    TypeOf<Internal::UITextComponent>();
    TypeOf<Internal::UICurrencyUpdater>();
    TypeOf<UILocalizedText>();
    TypeOf<UIPositioner>();
    TypeOf<UIResizeOnCenter>();
    TypeOf<UISafeareaFillWidget>();
    // This class and the two after it are declared outside any namespace. Their plain names are
    // found only because lookup goes outwards from Fernix::UI, so a class of the same name in
    // there would be taken instead.
    TypeOf<UICircularRotator>();
    TypeOf<UIUnlockableRotator>();
    TypeOf<InvertedMask>();
}

} // namespace Fernix::UI
